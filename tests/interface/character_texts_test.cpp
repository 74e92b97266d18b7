/*
 * Checks how a character's name and its level-and-health part are written into an AssembledText,
 * and how long that text may grow. format_character_name discards what the text held. It picks the
 * kind's name for creature letters 'A' to 'P', or else the personal name followed, when a byname
 * is set, by a space and the byname. A row outside a table gives nothing. format_level_and_health
 * appends to what the text holds and returns the text, so the two calls chain. Health is shown in
 * sixteenths, rounded up.
 */
#include "interface/character_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "common/cp866.h"
#include "fixtures/records.h"

namespace orveld {
namespace {

constexpr auto kAnt = u8"Гигантский Муравей"_cp866;
constexpr auto kAspid = u8"Аспид"_cp866;
constexpr auto kPoisonWorm = u8"Ядовитый червь"_cp866;
constexpr auto kVladimir = u8"Владимир"_cp866;  // personal name 1
constexpr auto kOlga = u8"Ольга"_cp866;         // personal name 3
constexpr auto kBrave = u8"Храбрый"_cp866;      // byname 1

CharacterRecord character_of(uint8_t kind, uint8_t name, uint8_t byname) {
  CharacterRecord character = fixtures::make_character({.kind = kind});
  character.name = name;
  character.byname = byname;
  return character;
}

std::string name_of(uint8_t kind, uint8_t name, uint8_t byname) {
  AssembledText text;
  text.append("old text");
  return std::string(format_character_name(text, character_of(kind, name, byname)).view());
}

std::string cp(std::string_view bytes) { return std::string(bytes); }

TEST(CharacterTextsTest, NamesByKind) {
  // 'A' | 0x40 is still 'A', so the 0x80 bit is the one being tested, and it leaves the kind
  // letter unchanged.
  EXPECT_EQ(name_of('A' | 0x40 | 0x80, 1, 1), cp(cp866_view(kAnt))) << "creatures 'A' to 'P': the kind";
  // 0x42 is 'B', the second kind row.
  EXPECT_EQ(name_of(0x42, 3, 0), cp(cp866_view(kAspid)));
  EXPECT_EQ(name_of('P', 3, 0), cp(cp866_view(kPoisonWorm)));
  EXPECT_EQ(name_of('Q', 3, 0), cp(cp866_view(kOlga))) << "a child: its personal name";
  EXPECT_EQ(name_of('W', 3, 1), cp(cp866_view(kOlga)) + " " + cp(cp866_view(kBrave)));
  EXPECT_EQ(name_of(3, 1, 1), cp(cp866_view(kVladimir)) + " " + cp(cp866_view(kBrave)));
  EXPECT_EQ(name_of(3, 1, 0), cp(cp866_view(kVladimir)));
  // Personal name 0 gives no text at all.
  EXPECT_EQ(name_of(3, 0, 0), "") << "personal name 0 is empty";
}

TEST(CharacterTextsTest, RowsOutsideTheTablesGiveEmptyTexts) {
  EXPECT_EQ(name_of(0x40, 1, 0), "") << "kind letter '@' is row -1";
  EXPECT_EQ(name_of(3, 171, 0), "") << "one past the personal names";
  // An out-of-range byname adds no word, but the separating space is still written.
  EXPECT_EQ(name_of(3, 3, 20), cp(cp866_view(kOlga)) + " ") << "one past the bynames";
}

TEST(CharacterTextsTest, LevelAndHealth) {
  struct Case {
    uint8_t level;
    int16_t hit_points;
    std::string shown;
  } cases[] = {
      {5, 1600, cp(cp866_view(u8"X, Уров:5, Здор:100"_cp866))},
      {12, 1, cp(cp866_view(u8"X, Уров:12, Здор:1"_cp866))},
      {1, 0, cp(cp866_view(u8"X, Уров:1, Здор:0"_cp866))},
      {1, 16, cp(cp866_view(u8"X, Уров:1, Здор:1"_cp866))},
      {1, 17, cp(cp866_view(u8"X, Уров:1, Здор:2"_cp866))},
  };
  // Health rounds up: 1 and 16 both show 1, 17 shows 2, 1600 shows 100, and 0 stays 0.
  for (const Case& c : cases) {
    AssembledText text;
    text.append("X");
    CharacterRecord character = character_of(3, 1, 0);
    character.level = c.level;
    character.hit_points = c.hit_points;
    format_level_and_health(text, character);
    EXPECT_EQ(std::string(text.view()), c.shown);
  }
}

TEST(CharacterTextsTest, NameLevelAndHealthTogether) {
  CharacterRecord record = character_of('Q', 3, 1);
  record.level = 7;
  record.hit_points = 1599;
  AssembledText text;
  // 1599 sixteenths round up to 100, and the level part follows the name because
  // format_character_name returns the same text.
  format_level_and_health(format_character_name(text, record), record);
  EXPECT_EQ(std::string(text.view()), cp(cp866_view(u8"Ольга Храбрый, Уров:7, Здор:100"_cp866)));
}

TEST(AssembledTextTest, CutAt1023Characters) {
  AssembledText text;
  // 1100 letters exceed the 1023 limit, so the b's are cut after 23 and none of 12345's digits are
  // appended.
  text.append(std::string(1000, 'a')).append(std::string(100, 'b')).append_decimal(12345);
  EXPECT_EQ(text.view().size(), 1023u);
  EXPECT_EQ(text.view().substr(995), std::string(5, 'a') + std::string(23, 'b'));
  // The terminator sits right after the 1023rd character, and clear() leaves an empty C string.
  EXPECT_EQ(text.c_str()[1023], 0);
  text.clear();
  EXPECT_STREQ(text.c_str(), "");
}

}  // namespace
}  // namespace orveld

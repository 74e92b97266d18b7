/*
 * Tests the record helpers that read a character's kind byte, action and target numbers, and the
 * reading of a stored record. The kind byte gives the creature test, the creature letter, death
 * and the class.
 */
#include "world/character_record.h"

#include <gtest/gtest.h>

#include <vector>

#include "fixtures/records.h"

namespace orveld {
namespace {

// Builds a fixture character of the given kind and sets its action, which is standing by default.
CharacterRecord with_kind(uint8_t kind, uint8_t action = ACTION_STAND) {
  CharacterRecord c = fixtures::make_character({.kind = kind});
  c.action = action;
  return c;
}

TEST(CharacterRecord, DeadSkeletonIsACreatureOfLetterL) {
  const CharacterRecord c = with_kind(0xCC);
  EXPECT_TRUE(is_creature(c));
  EXPECT_TRUE(is_dead(c));
  EXPECT_EQ(creature_letter(c), MONSTER_SKELETON);
  EXPECT_FALSE(is_alive(c));
}

TEST(CharacterRecord, DyingIsNotAliveThoughNotYetDead) {
  for (uint8_t action : {ACTION_DIE, ACTION_DIE_UNARMED}) {
    const CharacterRecord c = with_kind(CLASS_WARRIOR, action);
    EXPECT_FALSE(is_dead(c));
    EXPECT_FALSE(is_alive(c)) << int(action);
  }
  EXPECT_TRUE(is_alive(with_kind(CLASS_WARRIOR, ACTION_STRIKE)));
}

// A stored action of 255 reads as ACTION_PLACED, and writing the record again gives back the same
// bytes.
TEST(CharacterRecord, StoredActionByte255ReadsAsPlaced) {
  std::vector<uint8_t> bytes = fixtures::record_bytes(with_kind(CLASS_WARRIOR));
  bytes[0] = 0xFF;  // the action, the record's first byte
  ByteReader in(bytes);
  CharacterRecord c{};
  read_record(in, c);
  EXPECT_EQ(c.action, ACTION_PLACED);
  EXPECT_EQ(fixtures::record_bytes(c), bytes);
}

// A negative target names a map object, so -1 is object 0; a character's number is one above its
// index.
TEST(CharacterRecord, TargetsNameCharactersByNumberAndObjectsByNegativeIndex) {
  EXPECT_TRUE(target_is_map_object(-1));
  EXPECT_EQ(target_map_object_index(-1), 0);
  EXPECT_FALSE(target_is_map_object(1));
  EXPECT_EQ(character_index(1), 0);
  EXPECT_EQ(character_number(1999), 2000);
}

// Only class bits 1 to 5 name a class. 0x08 with the hunter bits still gives 3, and a creature
// kind gives 0.
TEST(CharacterRecord, ClassOutsideOneToFiveIsNone) {
  struct Case {
    uint8_t kind;
    int cls;
  };
  const Case cases[] = {{0x00, 0},          {CLASS_BRAVE, 1}, {CLASS_WARRIOR, 5},
                        {0x06, 0},          {0x07, 0},        {0x08 | CLASS_HUNTER, 3},
                        {CREATURE | 0x01, 0}};
  for (const Case& c : cases) EXPECT_EQ(character_class(with_kind(c.kind)), c.cls) << int(c.kind);
}

}  // namespace
}  // namespace orveld

// Texts assembled from the word pool: the spacing rules and the bounds of
// the tables and of the buffer written.

#include "dialogue/text_assembly.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/cp866.h"
#include "dialogue/quest_tables.h"
#include "quest_texts.h"
#include "test_support.h"

namespace orveld {
namespace {

// Copies the CP866 bytes into a std::string, so they can be joined into both the words and the
// expected texts.
std::string cp(std::string_view bytes) { return std::string(bytes); }

struct SpacingCase {
  const char* what;
  std::vector<std::string> words;
  std::string expected;
};

class TextAssemblyTest : public test::GameTest {
 protected:
  // The buffer is filled with '#' so that a missing terminator shows: the byte at the returned
  // length must be 0, and only the bytes before it make up the text.
  std::string assemble(int32_t text) {
    std::array<char, 1024> buffer;
    buffer.fill('#');
    const int32_t length = assemble_text_from_words(buffer, text);
    EXPECT_EQ(buffer[static_cast<size_t>(length)], 0);
    return std::string(buffer.data(), static_cast<size_t>(length));
  }
  int32_t text_of(const std::vector<std::string>& words) { return texts_.text(words); }
  // The fixture is made again for each test, so every test lays its words and texts from the
  // tables' starts.
  test::QuestTexts texts_;
};

TEST_F(TextAssemblyTest, JoinsWordsByTheSpacingRules) {
  const std::string hello = cp(cp866_view(u8"Здравствуй"_cp866)), friend_ = cp(cp866_view(u8"друг"_cp866));
  const std::string yes = cp(cp866_view(u8"да"_cp866)), no = cp(cp866_view(u8"нет"_cp866));
  const std::string who = cp(cp866_view(u8"кто"_cp866)), to = cp(cp866_view(u8"-то"_cp866));
  const std::string give = cp(cp866_view(u8"дай"_cp866)), coins = cp(cp866_view(u8"монет"_cp866));
  const SpacingCase cases[] = {
      {"Cyrillic, comma, Cyrillic, mark", {hello, ",", friend_, "!"}, hello + ", " + friend_ + "!"},
      {"a lone hyphen stands apart", {yes, "-", no}, yes + " - " + no},
      {"a word starting with a hyphen joins", {who, to}, who + to},
      {"digits stand apart", {give, "10", coins}, give + " 10 " + coins},
      {"a first word takes no blank", {"7", coins}, "7 " + coins},
      {"0x41 stands apart, 0x40 joins", {"x", "A", "@"}, "x A@"},
      {"an empty word adds nothing", {yes, "", no}, yes + " " + no},
  };
  // Each case lays a new text after the earlier ones, because texts_ keeps counting its pool and
  // list use.
  for (const SpacingCase& c : cases) EXPECT_EQ(assemble(text_of(c.words)), c.expected) << c.what;
}

TEST_F(TextAssemblyTest, BadNumbersGiveEmptyTexts) {
  const int32_t good = texts_.text({"one", "two"});
  EXPECT_EQ(assemble(good), "one two");
  // Both -1 and kTextWordListSize lie outside the text list table, so only the terminator is
  // written and the length is 0.
  EXPECT_EQ(assemble(-1), "");
  EXPECT_EQ(assemble(kTextWordListSize), "");
  // A word offset past the pool is an empty word.
  text_word_lists[100] = texts_.word("left");
  // An offset equal to the pool size adds no word and no blank, so "left right" keeps a single
  // blank.
  text_word_lists[101] = static_cast<uint16_t>(kDialogueWordPoolSize);
  text_word_lists[102] = texts_.word("right");
  text_word_lists[103] = kListEnd;
  EXPECT_EQ(assemble(100), "left right");
}

TEST_F(TextAssemblyTest, TablesWithoutEndsStopAtTheirLastEntry) {
  // A text list running to the table's end, its last word the pool's last
  // bytes without a 0.
  const size_t last = kTextWordListSize - 1;
  text_word_lists[last - 1] = texts_.word("first");
  // The word "end" fills the pool's last three bytes with no 0 after it, so reading it has to stop
  // at the pool's end.
  constexpr uint16_t kTail = kDialogueWordPoolSize - 3;
  dialogue_word_pool[kTail] = 'e';
  dialogue_word_pool[kTail + 1] = 'n';
  dialogue_word_pool[kTail + 2] = 'd';
  text_word_lists[last] = kTail;
  EXPECT_EQ(assemble(static_cast<int32_t>(last - 1)), "first end");
}

TEST_F(TextAssemblyTest, NeverWritesPastItsBuffer) {
  const int32_t text = texts_.text({"abc", "defg", "hi"});
  struct Cut {
    size_t size;
    std::string expected;
  };
  // Each size counts the terminator, so the text is cut mid-word: 8 gives the 7 bytes "abc def"
  // plus 0, and 12 gives the whole 11 bytes plus 0.
  for (const Cut& c : {Cut{1, ""}, Cut{4, "abc"}, Cut{5, "abc "}, Cut{8, "abc def"}, Cut{12, "abc defg hi"}}) {
    std::array<char, 16> buffer;
    buffer.fill('#');
    const int32_t length = assemble_text_from_words(std::span(buffer).first(c.size), text);
    EXPECT_EQ(std::string(buffer.data(), static_cast<size_t>(length)), c.expected) << c.size;
    EXPECT_EQ(buffer[static_cast<size_t>(length)], 0) << c.size;
    // Bytes past the span handed in must stay '#'.
    for (size_t i = c.size; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], '#') << c.size << " at " << i;
  }
  std::array<char, 1> unused{'#'};
  // With an empty span there is no room even for a terminator, so nothing is written and the
  // length is 0.
  EXPECT_EQ(assemble_text_from_words(std::span(unused).first(0), text), 0);
  EXPECT_EQ(unused[0], '#');
}

}  // namespace
}  // namespace orveld

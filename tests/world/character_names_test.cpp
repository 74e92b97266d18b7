// The name tables of characters.

#include "world/character_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/cp866.h"

namespace orveld {
namespace {

// Checks each row from `first` to the end: the name must not be empty, must end with a zero inside
// its field (size below Field), and must not repeat an earlier checked row, which the set catches
// when insert returns false.
template <size_t Field, size_t Rows>
void expect_named_rows(const std::array<std::array<char, Field>, Rows>& table, size_t first) {
  std::set<std::string> seen;
  for (size_t row = first; row < Rows; ++row) {
    const std::string text(table[row].data());
    EXPECT_FALSE(text.empty()) << row;
    EXPECT_LT(text.size(), Field) << row << ": zero-ended within its field";
    EXPECT_TRUE(seen.insert(text).second) << row << ": " << cp866_to_utf8(text) << " twice";
  }
}

// Row zero of the personal names and the bynames is the empty entry, so their checks start at row
// 1.
TEST(CharacterNamesTest, EveryRowButRowZeroHoldsItsOwnName) {
  expect_named_rows(creature_names, 0);
  expect_named_rows(personal_names, 1);
  expect_named_rows(bynames, 1);
  EXPECT_EQ(personal_names[0][0], 0) << "personal name 0 is empty";
  EXPECT_EQ(bynames[0][0], 0) << "byname 0 is none";
}

// Creature names are indexed by letter minus 'A', so the table has one row for each letter from A
// to T.
TEST(CharacterNamesTest, CreatureNamesFollowTheLetters) {
  EXPECT_EQ(creature_names.size(), size_t{'T' - 'A' + 1});
  EXPECT_EQ(cp866_to_utf8(creature_names['A' - 'A'].data()), "Гигантский Муравей");
  EXPECT_EQ(cp866_to_utf8(creature_names['N' - 'A'].data()), "Гигантский Червь");
  EXPECT_EQ(cp866_to_utf8(creature_names['Q' - 'A'].data()), "Ребенок");
  EXPECT_EQ(cp866_to_utf8(creature_names['T' - 'A'].data()), "Дракон");
}

}  // namespace
}  // namespace orveld

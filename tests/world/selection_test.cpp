// The selection: membership over all ten entries, deselection that keeps the
// list packed and takes the strip away, and bad entries from a saved game.

#include "world/selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "test_support.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

class SelectionTest : public test::GameTest {
 protected:
  void select(std::vector<int32_t> members) {
    selection.fill(kNoCharacter);
    std::copy(members.begin(), members.end(), selection.begin());
  }
  std::vector<int32_t> selected() {
    return {selection.begin(), selection.begin() + selection_length()};
  }
};

TEST_F(SelectionTest, StartsEmpty) {
  EXPECT_EQ(selection_length(), 0);
  EXPECT_EQ(is_character_selected(0), 0);  // index 0 is a character, not "none"
}

TEST_F(SelectionTest, IsCharacterSelectedLooksAtAllTenEntries) {
  select({4, 7});
  selection[9] = 12;  // after the empty entry that ends the list
  EXPECT_EQ(is_character_selected(4), 1);
  EXPECT_EQ(is_character_selected(7), 1);
  EXPECT_EQ(is_character_selected(12), 1);
  EXPECT_EQ(is_character_selected(5), 0);
  EXPECT_EQ(selection_length(), 2);
}

TEST_F(SelectionTest, DeselectingClosesTheGapAndEmptiesTheTenthEntry) {
  select({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  deselect_character(3);
  EXPECT_EQ(selected(), (std::vector<int32_t>{0, 1, 2, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(selection[9], kNoCharacter);
  deselect_character(0);
  EXPECT_EQ(selected(), (std::vector<int32_t>{1, 2, 4, 5, 6, 7, 8, 9}));
}

TEST_F(SelectionTest, DeselectingTheStripCharacterHidesItsStrip) {
  select({2, 5});
  strip_character = 6;  // character 5's number
  remembered_strip_character = 6;
  deselect_character(5);
  EXPECT_EQ(strip_character, 0);
  EXPECT_EQ(remembered_strip_character, 0);
  EXPECT_EQ(selected(), (std::vector<int32_t>{2}));
}

TEST_F(SelectionTest, DeselectingAnotherCharacterLeavesTheStrip) {
  select({2, 5});
  strip_character = 3;
  remembered_strip_character = 3;
  deselect_character(5);
  EXPECT_EQ(strip_character, 3);
  EXPECT_EQ(remembered_strip_character, 3);
}

TEST_F(SelectionTest, DeselectingAnUnselectedCharacterChangesOnlyTheStrip) {
  select({2, 5});
  selection[7] = 9;  // past the end of the list: the search does not reach it
  strip_character = 10;
  remembered_strip_character = 10;
  const auto before = selection;
  deselect_character(9);
  EXPECT_EQ(selection, before);
  EXPECT_EQ(strip_character, 0);
  EXPECT_EQ(remembered_strip_character, 0);
}

TEST_F(SelectionTest, OnlyTheFirstEntryOfACharacterIsRemoved) {
  select({2, 5, 2});
  deselect_character(2);
  EXPECT_EQ(selected(), (std::vector<int32_t>{5, 2}));
}

// Whatever is deselected, the list stays packed, without the character, and
// holds only characters it held before.
TEST_F(SelectionTest, DeselectionKeepsTheListPackedAndWithinItsMembers) {
  const std::vector<int32_t> party = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (const int32_t gone : party) {
    select(party);
    deselect_character(gone);
    const std::vector<int32_t> left = selected();
    EXPECT_EQ(left.size(), party.size() - 1);
    EXPECT_EQ(is_character_selected(gone), 0);
    for (const int32_t c : left) EXPECT_NE(std::find(party.begin(), party.end(), c), party.end());
    EXPECT_TRUE(std::all_of(selection.begin() + selection_length(), selection.end(),
                            [](int32_t e) { return e == kNoCharacter; }));
  }
}

TEST_F(SelectionTest, AnEntryOutsideTheTableEndsTheList) {
  select({3, kCharacterCount, 4});  // as a damaged saved game could give it
  EXPECT_EQ(selection_length(), 1);
  selection[1] = -7;
  EXPECT_EQ(selection_length(), 1);
}

}  // namespace
}  // namespace orveld

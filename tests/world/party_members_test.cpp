/*
 * These tests cover the member range a group record gives, as a half-open span from first to end
 * cut to the character table with an empty span for bad input, and the test of whether a group is
 * in use on the current map.
 */
#include "world/party_members.h"

#include <gtest/gtest.h>

#include "test_support.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

class GroupMembers : public test::GameTest {};

// Any bad first member, or a group number outside 0 to kGroupCount - 1, gives an empty range. A
// group that runs past the table keeps its first member but has its end cut to kCharacterCount.
TEST_F(GroupMembers, RangesAreCutToTheCharacterTable) {
  struct Case {
    int16_t first;
    uint8_t count;
    int32_t want_first, want_end;
  };
  const Case cases[] = {
      {10, 3, 10, 13},                      // an ordinary group
      {1995, 9, 1995, kCharacterCount},     // running past the table: cut
      {-1, 4, 0, 0},                        // no first member
      {kCharacterCount, 2, 0, 0},           // first member past the table
  };
  for (const Case& c : cases) {
    groups[7].first_member = c.first;
    groups[7].member_count = c.count;
    const CharacterRange r = group_members(7);
    EXPECT_EQ(r.first, c.want_first) << c.first;
    EXPECT_EQ(r.end, c.want_end) << c.first;
  }
  EXPECT_EQ(group_members(-1).end, 0);
  EXPECT_EQ(group_members(kGroupCount).end, 0);
}

// A group must be in use (its kind not GROUP_UNUSED) and its map must equal current_map. A number
// past the group table is never on the map.
TEST_F(GroupMembers, OnlyGroupsInUseOnTheCurrentMapAreOnIt) {
  current_map = 4;
  groups[1].kind = VILLAGE_GROUP, groups[1].map = 4;
  groups[2].kind = VILLAGE_GROUP, groups[2].map = 5;
  groups[3].kind = GROUP_UNUSED, groups[3].map = 4;
  EXPECT_TRUE(group_on_current_map(1));
  EXPECT_FALSE(group_on_current_map(2));
  EXPECT_FALSE(group_on_current_map(3));
  EXPECT_FALSE(group_on_current_map(kGroupCount));
}

}  // namespace
}  // namespace orveld

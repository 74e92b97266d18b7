// Spawning a member of a group: averaged from the members, placed in the
// group's territory.

#include <gtest/gtest.h>

#include <limits>

#include "economy/group_upkeep.h"
#include "fixtures/records.h"
#include "test_support.h"
#include "world/cell_grid.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

class GroupSpawning : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    GroupRecord& g = groups[3];
    g.kind = 'D';
    g.first_member = 100;
    g.member_count = 3;
    g.capacity = 5;
    g.home_row_min = 40;
    g.home_row_max = 48;
    g.home_col_min = 20;
    g.home_col_max = 28;
    const int16_t strengths[] = {30, 40, 50};
    for (int32_t i = 0; i < 3; ++i)
      characters[100 + i] = fixtures::make_character(
          {.kind = 'D', .people = 6, .group = 3, .strength = strengths[i]});
  }
};

TEST_F(GroupSpawning, TheNewMemberIsTheAverageOfTheGroupWithFullHealth) {
  // The record is the stale copy of a member that moved down and still
  // holds what it carried.
  characters[103] = characters[102];
  characters[103].equipment[0] = 7;
  characters[103].backpack[0] = 8;
  characters[103].jewellery[0] = 9;
  characters[103].quiver = 10;
  ASSERT_EQ(spawn_group_member(3), 103);
  const CharacterRecord& c = characters[103];
  EXPECT_EQ(c.equipment[0], 0);
  EXPECT_EQ(c.backpack[0], 0);
  EXPECT_EQ(c.jewellery[0], 0);
  EXPECT_EQ(c.quiver, 0);
  EXPECT_EQ(int32_t{c.strength}, 40);
  EXPECT_EQ(int32_t{c.strength_base}, 40);
  EXPECT_EQ(int32_t{c.hit_points}, 1600);
  EXPECT_EQ(c.kind, 'D');
  EXPECT_EQ(c.body_set, 6);
  EXPECT_EQ(c.group, 3);
  EXPECT_EQ(c.orders, ORDER_THINK);
  EXPECT_EQ(groups[3].member_count, 4);
  EXPECT_GE(c.row, 40);
  EXPECT_LE(c.row, 48);
  EXPECT_EQ(cell_occupant({c.row, c.col}), 0);  // the caller enters it into the grid
}

// Purses from a saved game may be anything: their sum goes past 32 bits
// and the average is still the plain one.
TEST_F(GroupSpawning, TheAverageOfPursesNearTheRangeEndsIsExact) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
  struct Case {
    int32_t purses[3];
    int32_t average;
  };
  const Case cases[] = {
      {{kMax, kMax, kMax - 3}, kMax - 1},
      {{kMin, kMin, 0}, -1431655765},  // -2^32 / 3, toward zero
  };
  for (const Case& k : cases) {
    SetUp();
    for (int32_t i = 0; i < 3; ++i) characters[100 + i].money = k.purses[i];
    ASSERT_EQ(spawn_group_member(3), 103);
    EXPECT_EQ(int32_t{characters[103].money}, k.average);
  }
}

TEST_F(GroupSpawning, NoFreeCellOrNoRecordSpawnsNobody) {
  for (auto& row : cell_grid)
    for (auto& cell : row) cell = CELL_BLOCKED;
  EXPECT_EQ(spawn_group_member(3), -1);
  EXPECT_EQ(groups[3].member_count, 3);
  groups[3].first_member = kCharacterCount - 3;  // the next record would lie past the table
  EXPECT_EQ(spawn_group_member(3), -1);
}

}  // namespace
}  // namespace orveld

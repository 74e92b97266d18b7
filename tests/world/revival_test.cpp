// Reviving the dead: on their own cell, beside it, or somewhere on their
// group's ground; skeletons rise again.

#include "world/revival.h"

#include <gtest/gtest.h>

#include <cstring>

#include "character_fixture.h"
#include "common/random.h"
#include "world/party.h"
#include "world/view.h"

namespace orveld {
namespace {

constexpr uint8_t kPartyGroup = 0;
constexpr uint8_t kCreatureGroup = 4;
constexpr uint8_t kSkeleton = CREATURE | uint8_t{MONSTER_SKELETON};

class Revival : public test::CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    visible_tile_rows = 17;
    visible_tile_cols = 7;
    place(0, {150, 80}, kPartyGroup);  // the hero
    GroupRecord& g = groups[kCreatureGroup];
    g.kind = CREATURE_GROUP | 'L';
    g.home_row_min = 20, g.home_row_max = 30, g.home_col_min = 40, g.home_col_max = 45;
  }
  // A dead character lying on `cell`, which it no longer holds.
  CharacterRecord& dead(int32_t index, Cell cell, uint8_t group, uint8_t kind = CLASS_HUNTER) {
    CharacterRecord& c = place(index, cell, group, kind);
    c.body_set = 0;
    c.kind |= DEAD;
    c.action = (c.flags & ARMED) ? ACTION_DIE : ACTION_DIE_UNARMED;
    c.hit_points = 0;
    c.poison = 300;
    cell_word(cell) &= CELL_NON_OCCUPANT_MASK;
    return c;
  }
  static void block(Cell from, Cell to) {
    for (int32_t r = from.row; r <= to.row; ++r)
      for (int32_t c = from.col; c <= to.col; ++c) cell_grid[r][c] = CELL_BLOCKED;
  }
};

TEST_F(Revival, ACharacterWhoseCellIsFreeRisesOnItWithFullHealth) {
  CharacterRecord& c = dead(1, {152, 80}, kPartyGroup);
  cell_grid[152][80] = CELL_PILE;  // the loot lies there: the cell is still free
  cell_grid[151][80] = CELL_BLOCKED;
  EXPECT_EQ(revive_character(1), 1);
  EXPECT_EQ(cell_of(c), (Cell{152, 80}));
  EXPECT_EQ(cell_grid[152][80], CELL_PILE | 2);
  EXPECT_EQ(c.hit_points, 1600);
  EXPECT_EQ(c.poison, 0);
  EXPECT_FALSE(is_dead(c));
  EXPECT_EQ(c.action, ACTION_STAND);
  EXPECT_TRUE(c.orders & ORDER_THINK);
  EXPECT_TRUE(portrait_requests.test(1));
}

TEST_F(Revival, OnATakenCellTheFirstFreeNeighbourInDirectionOrderIsUsed) {
  CharacterRecord& c = dead(1, {152, 80}, kPartyGroup);
  cell_grid[152][80] = CELL_BLOCKED;
  cell_grid[152][79] = CELL_BLOCKED;  // west
  EXPECT_EQ(revive_character(1), 1);
  EXPECT_EQ(cell_of(c), (Cell{151, 80}));  // north-west of an even row
  EXPECT_EQ(cell_occupant({151, 80}), 2);
}

TEST_F(Revival, ACreatureHemmedInRisesInItsHomeRectangle) {
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    reset_cell_grid_state();
    random_seed(seed);
    CharacterRecord& c = dead(5, {100, 100}, kCreatureGroup, kSkeleton);
    block({98, 99}, {102, 101});
    block({20, 40}, {24, 45});  // the first rows of the home are taken
    EXPECT_EQ(revive_character(5), 1);
    EXPECT_GE(c.row, 20);
    EXPECT_LE(c.row, 30);
    EXPECT_GE(c.col, 40);
    EXPECT_LE(c.col, 45);
    EXPECT_EQ(cell_occupant(cell_of(c)), 6);
    EXPECT_FALSE(portrait_requests.test(5));  // not one of the party
  }
}

TEST_F(Revival, TheSearchStartsAtADrawnCellAndRunsAlongTheRows) {
  // The party searches around the hero: rows 150 +- 34, columns 80 +- 14.
  dead(1, {10, 10}, kPartyGroup);
  block({8, 9}, {12, 11});  // its cell and every neighbour
  random_seed(11);
  const int32_t row = 116 + random_next() % 68;
  const int32_t col = 66 + random_next() % 28;
  // The drawn cell and the two after it are taken; the search goes on along
  // the row, and past the last column to the next row.
  for (int32_t k = 0; k < 3; ++k) {
    const int32_t c = col + k > 94 ? 66 + (col + k - 95) : col + k;
    const int32_t r = col + k > 94 ? row + 1 : row;
    cell_grid[r][c] = CELL_BLOCKED;
  }
  const int32_t expected_col = col + 3 > 94 ? 66 + (col + 3 - 95) : col + 3;
  const int32_t expected_row = col + 3 > 94 ? row + 1 : row;
  random_seed(11);
  EXPECT_EQ(revive_character(1), 1);
  EXPECT_EQ(cell_of(characters[1]), (Cell{expected_row, expected_col}));
}

TEST_F(Revival, NoFreeCellInAHundredLeavesTheDeadAsTheyWere) {
  dead(5, {100, 100}, kCreatureGroup, kSkeleton);
  block({98, 99}, {102, 101});
  block({20, 40}, {30, 45});  // 66 cells, searched round and round
  CharacterRecord before = characters[5];
  EXPECT_EQ(revive_character(5), 0);
  EXPECT_EQ(std::memcmp(&before, &characters[5], sizeof before), 0);
  EXPECT_TRUE(is_dead(characters[5]));
}

TEST_F(Revival, ASkeletonRisesAgainOneToFiveTimes) {
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    reset_cell_grid_state();
    random_seed(seed);
    const int32_t risings = 1 + random_next() % 5;
    random_seed(seed);
    CharacterRecord& c = dead(5, {100, 100}, kCreatureGroup, kSkeleton);
    c.weapon_slot = 0;
    ASSERT_EQ(revive_character(5), 1);
    EXPECT_EQ(c.weapon_slot, risings) << seed;
    EXPECT_EQ(c.kind, kSkeleton);
  }
}

TEST_F(Revival, OtherCreaturesKeepTheirWeaponSlot) {
  CharacterRecord& c = dead(5, {100, 100}, kCreatureGroup, CREATURE | uint8_t{MONSTER_SPIDER});
  c.weapon_slot = 0;
  random_seed(4);
  ASSERT_EQ(revive_character(5), 1);
  EXPECT_EQ(c.weapon_slot, 0);
}

}  // namespace
}  // namespace orveld

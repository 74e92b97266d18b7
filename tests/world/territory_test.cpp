// A free cell in a group's home rectangle, for members placed on arrival
// and for those spawned later.

#include "world/territory.h"

#include <gtest/gtest.h>

#include "character_fixture.h"
#include "common/random.h"

namespace orveld {
namespace {

// Character 0 belongs to this group, so every call below reads this group's home rectangle.
constexpr uint8_t kGroup = 5;

class Territory : public test::CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    characters[0] = fixtures::make_character({.group = kGroup});
  }
  // Sets the home rectangle that pick_free_cell_in_territory draws around; bounds are inclusive.
  void home(uint16_t row_min, uint16_t row_max, uint16_t col_min, uint16_t col_max) {
    GroupRecord& g = groups[kGroup];
    g.kind = CREATURE_GROUP | 'A';
    g.home_row_min = row_min, g.home_row_max = row_max;
    g.home_col_min = col_min, g.home_col_max = col_max;
  }
  // The generator's state after n draws from `seed`; it is left seeded with `seed`.
  static uint32_t state_after_draws(uint32_t seed, int n) {
    // Reseeding after the draws lets a test predict the end state and still call the function from
    // the same seed.
    random_seed(seed);
    for (int i = 0; i < n; ++i) random_next();
    const uint32_t after = random_state();
    random_seed(seed);
    return after;
  }
};

TEST_F(Territory, ASmallRectangleTriesOnlyItsCentre) {
  home(10, 13, 20, 23);  // half spans of 1: no offset is drawn, only the signs
  // A success here costs two draws, one try, and a failure costs 200, so the function gives up
  // after 100 tries of two draws each.
  const uint32_t after_one_try = state_after_draws(3, 2);
  const uint32_t after_all_tries = state_after_draws(3, 200);
  EXPECT_EQ(pick_free_cell_in_territory(0), 1);
  EXPECT_EQ(cell_of(characters[0]), (Cell{12, 22}));
  EXPECT_EQ(random_state(), after_one_try);

  // With the only reachable cell blocked, every try fails; reseeding with 3 replays the same sign
  // draws.
  cell_grid[12][22] = CELL_BLOCKED;
  random_seed(3);
  EXPECT_EQ(pick_free_cell_in_territory(0), 0);
  EXPECT_EQ(cell_of(characters[0]), (Cell{12, 22}));  // the last cell tried
  EXPECT_EQ(random_state(), after_all_tries);
}

TEST_F(Territory, TheCellIsDrawnAroundTheCentreRowsFirst) {
  home(100, 120, 40, 50);  // half spans 10 and 5, centre (110, 45)
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    random_seed(seed);
    // Each try draws four numbers: the row offset mod the row half span, its sign (odd adds), then
    // the same for the column.
    const int32_t dr = random_next() % 10;
    const int32_t row = random_next() % 2 != 0 ? 110 + dr : 110 - dr;
    const int32_t dc = random_next() % 5;
    const int32_t col = random_next() % 2 != 0 ? 45 + dc : 45 - dc;
    random_seed(seed);
    EXPECT_EQ(pick_free_cell_in_territory(0), 1);
    EXPECT_EQ(cell_of(characters[0]), (Cell{row, col})) << seed;
    // The function only sets the character's row and column; marking the cell occupied is left to
    // the caller.
    EXPECT_EQ(cell_occupant({row, col}), 0);  // the grid is left to the caller
  }
}

TEST_F(Territory, TakenCellsAreTriedAgainUntilAFreeOneTurnsUp) {
  home(100, 120, 40, 50);
  // This blocks the whole home rectangle and a margin; only (104, 47) and (115, 42) stay free,
  // both within the reachable offsets.
  for (int32_t r = 90; r <= 130; ++r)
    for (int32_t c = 30; c <= 60; ++c) cell_grid[r][c] = CELL_BLOCKED;
  cell_grid[104][47] = 0;
  cell_grid[115][42] = 0;
  int32_t found = 0;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    random_seed(seed);
    // A seed whose 100 tries all miss both free cells finds nothing, so only success is checked.
    if (!pick_free_cell_in_territory(0)) continue;
    ++found;
    const Cell at = cell_of(characters[0]);
    EXPECT_TRUE(at == (Cell{104, 47}) || at == (Cell{115, 42}));
  }
  EXPECT_GT(found, 0);
}

TEST_F(Territory, ARectangleReachingOffTheGridNeverGivesACellOffIt) {
  home(310, 340, 150, 170);
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    random_seed(seed);
    if (pick_free_cell_in_territory(0)) {
      EXPECT_TRUE(is_cell_on_grid(cell_of(characters[0])));
    }
  }
}

TEST_F(Territory, AGroupNumberBeyondTheTableFindsNothing) {
  characters[0].group = 250;
  random_seed(1);
  const uint32_t before = random_state();
  EXPECT_EQ(pick_free_cell_in_territory(0), 0);
  // An unchanged state shows that the function returns before drawing anything.
  EXPECT_EQ(random_state(), before);
}

}  // namespace
}  // namespace orveld

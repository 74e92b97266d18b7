// Putting the party down on a map: the hero on the entry cell, the others
// in formation behind him, blocked cells and the map's rim avoided.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "character_fixture.h"
#include "common/random.h"
#include "fixtures/records.h"
#include "world/formation.h"
#include "world/party.h"
#include "world/world_test_support.h"

namespace orveld {
namespace {

constexpr uint8_t kPartyGroup = 3;
constexpr int32_t kMap = 4;
// Where the members stood on the map they left: off this map's grid entries.
constexpr Cell kFormerCell{200, 120};

class PartyPlacement : public test::CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    current_map = kMap;
    party_group = kPartyGroup;
  }

  // A party of `count` members from character `first` (the hero), not yet
  // on this map, arriving at `entry` facing `facing`.
  void make_party(int32_t count, Cell entry, int32_t facing = DIR_SE, int32_t first = 0) {
    hero = first;
    groups[kPartyGroup] =
        fixtures::party_group_record(static_cast<uint8_t>(count), static_cast<uint16_t>(entry.row),
                                     static_cast<uint16_t>(entry.col), kMap - 1);
    groups[kPartyGroup].first_member = static_cast<int16_t>(first);
    groups[kPartyGroup].home_row_max = static_cast<uint16_t>(facing);
    for (int32_t i = first; i < first + count && i < kCharacterCount; ++i) {
      characters[i] = fixtures::make_character({.kind = CLASS_WARRIOR,
                                                .group = kPartyGroup,
                                                .flags = ARMED,
                                                .row = kFormerCell.row,
                                                .col = kFormerCell.col});
      characters[i].orders = 0xFF;  // only bits 4 to 7 survive the placement
      characters[i].path[0] = DIR_E;
    }
  }

  // The entries 0 to 5 of every direction around `entry`: the cells a member may take.
  static std::set<std::pair<int32_t, int32_t>> placement_cells(Cell entry,
                                                               std::vector<int32_t> dirs) {
    std::set<std::pair<int32_t, int32_t>> cells;
    for (int32_t d : dirs)
      for (int32_t k = 0; k < 6; ++k) {
        const Cell c = formation_cell(entry, d, k);
        cells.insert({c.row, c.col});
      }
    return cells;
  }
  static std::vector<int32_t> all_directions() { return {0, 1, 2, 3, 4, 5, 6, 7}; }

  static bool holds_cell(int32_t i) {
    const CharacterRecord& c = characters[i];
    return is_cell_on_grid(cell_of(c)) && cell_occupant(cell_of(c)) == character_number(i);
  }

  // Checks what every placement leaves: each placed member on its own inner
  // cell of the formation, standing, facing the arrival, its walk forgotten.
  void expect_sound_placement(Cell entry, int32_t facing) {
    std::set<std::pair<int32_t, int32_t>> taken;
    const auto formation = placement_cells(entry, all_directions());
    for (int32_t i = hero; i < hero + groups[kPartyGroup].member_count; ++i) {
      SCOPED_TRACE(i);
      const CharacterRecord& c = characters[i];
      if (cell_of(c) == kFormerCell) {
        EXPECT_EQ(cell_occupant(kFormerCell), 0);
        continue;  // not placed
      }
      EXPECT_TRUE(holds_cell(i));
      EXPECT_TRUE(taken.insert({c.row, c.col}).second) << "two members on one cell";
      EXPECT_GE(c.row, 1);
      EXPECT_LE(c.row, 318);
      EXPECT_GE(c.col, 1);
      EXPECT_LE(c.col, 158);
      EXPECT_TRUE(cell_of(c) == entry || formation.count({c.row, c.col}));
      EXPECT_EQ(c.dest_row, c.row);
      EXPECT_EQ(c.dest_col, c.col);
      EXPECT_EQ(c.facing, facing);
      EXPECT_EQ(c.path[0], DIR_NONE);
      EXPECT_EQ(c.action, ACTION_STAND);
      EXPECT_EQ(c.orders & 0xB0, 0xB0);  // bits 4, 5 and 7 kept
      EXPECT_EQ(c.orders & 0x0F, 0);
      EXPECT_TRUE(c.orders & ORDER_THINK);
    }
  }
};

TEST_F(PartyPlacement, TheHeroTakesTheEntryCellAndTheOthersTheFormation) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    reset_cell_grid_state();
    random_seed(seed);
    make_party(10, {150, 80}, DIR_NE);
    place_party();
    EXPECT_EQ(groups[kPartyGroup].map, kMap);
    EXPECT_EQ(cell_of(characters[0]), (Cell{150, 80}));
    for (int32_t i = 1; i < 10; ++i) EXPECT_NE(cell_of(characters[i]), kFormerCell);
    expect_sound_placement({150, 80}, DIR_NE);
  }
}

TEST_F(PartyPlacement, TheFirstMemberStandsBehindTheHero) {
  // Facing east, behind is west: the wedge W-NW, or one wedge back (SW-W).
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    reset_cell_grid_state();
    random_seed(seed);
    make_party(2, {151, 80}, DIR_E);
    place_party();
    const auto behind = placement_cells({151, 80}, {DIR_W, DIR_SW});
    EXPECT_TRUE(behind.count({characters[1].row, characters[1].col}));
  }
}

// The draws: one coin per member (straight behind, or one wedge back), then
// a starting entry out of six for each wedge tried.
TEST_F(PartyPlacement, EachMemberDrawsItsSideThenAStartingEntryPerWedge) {
  const Cell entry{150, 80};
  for (const bool first_wedge_full : {false, true}) {
    for (uint32_t seed = 1; seed <= 8; ++seed) {
      SCOPED_TRACE(seed);
      // The generator as the hero leaves it: place him alone first.
      reset_cell_grid_state();
      random_seed(seed);
      make_party(1, entry, DIR_N);
      place_party();
      const int32_t coin = random_next() % 2;
      int32_t wedge = coin != 0 ? DIR_SE : DIR_S;
      int32_t start = random_next() % 6;
      if (first_wedge_full) {
        wedge = (wedge + 1) % 8;
        start = random_next() % 6;
      }
      const Cell expected = formation_cell(entry, wedge, start);

      reset_cell_grid_state();
      random_seed(seed);
      make_party(2, entry, DIR_N);
      if (first_wedge_full)
        for (int32_t k = 0; k < 6; ++k) {
          const Cell c = formation_cell(entry, coin != 0 ? DIR_SE : DIR_S, k);
          cell_grid[c.row][c.col] = CELL_BLOCKED;
        }
      place_party();
      EXPECT_EQ(cell_of(characters[1]), expected);
    }
  }
}

TEST_F(PartyPlacement, BlockedCellsAreSkippedUpToTheLastFreeOne) {
  const Cell entry{150, 80};
  make_party(2, entry);
  const auto formation = placement_cells(entry, all_directions());
  const Cell last = formation_cell(entry, DIR_S, 3);
  for (const auto& [row, col] : formation)
    if (Cell{row, col} != last) cell_grid[row][col] = CELL_BLOCKED;
  place_party();
  EXPECT_EQ(cell_of(characters[1]), last);
  EXPECT_TRUE(holds_cell(1));
}

TEST_F(PartyPlacement, AMemberWithEveryFormationCellTakenHoldsNoCell) {
  const Cell entry{150, 80};
  make_party(3, entry);
  for (const auto& [row, col] : placement_cells(entry, all_directions()))
    cell_grid[row][col] = CELL_BLOCKED | CELL_EXIT;
  // Entries 6 to 11 are never used to put the party down.
  const Cell far = formation_cell(entry, DIR_W, 6);
  place_party();
  EXPECT_EQ(cell_of(characters[0]), entry);
  for (int32_t i : {1, 2}) {
    EXPECT_EQ(cell_of(characters[i]), kFormerCell);
    EXPECT_EQ(characters[i].path[0], DIR_E);  // untouched
  }
  EXPECT_EQ(cell_occupant(far), 0);
  EXPECT_EQ(cell_occupant(kFormerCell), 0);
}

// An entry cell on the rim, or a taken one, is never used for the hero: he
// is then put down in the formation like the others.
struct RimCase {
  const char* description;
  Cell entry;
  bool entry_taken;
};
void PrintTo(const RimCase& c, std::ostream* os) { *os << c.description; }

class HeroOffTheEntry : public PartyPlacement, public ::testing::WithParamInterface<RimCase> {};

TEST_P(HeroOffTheEntry, IsPlacedInFormation) {
  const RimCase& rc = GetParam();
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    reset_cell_grid_state();
    random_seed(seed);
    make_party(4, rc.entry, DIR_W);
    if (rc.entry_taken) cell_grid[rc.entry.row][rc.entry.col] = CELL_BLOCKED;
    place_party();
    EXPECT_NE(cell_of(characters[0]), rc.entry);
    EXPECT_NE(cell_of(characters[0]), kFormerCell);
    expect_sound_placement(rc.entry, DIR_W);
  }
}

INSTANTIATE_TEST_SUITE_P(EntryCells, HeroOffTheEntry,
                         ::testing::Values(RimCase{"row 0", {0, 80}, false},
                                           RimCase{"row 319", {319, 80}, false},
                                           RimCase{"column 0", {150, 0}, false},
                                           RimCase{"column 159", {150, 159}, false},
                                           RimCase{"corner", {0, 0}, false},
                                           RimCase{"a wall", {150, 80}, true}),
                         [](const auto& info) { return test::case_name(info.param.description); });

TEST_F(PartyPlacement, NearTheMapsEdgeNobodyIsPutOnTheRim) {
  for (const Cell entry : {Cell{1, 1}, Cell{318, 158}, Cell{2, 157}, Cell{317, 1}}) {
    for (uint32_t seed = 1; seed <= 5; ++seed) {
      SCOPED_TRACE(seed);
      reset_cell_grid_state();
      random_seed(seed);
      make_party(10, entry, DIR_S);
      place_party();
      EXPECT_EQ(cell_of(characters[0]), entry);
      expect_sound_placement(entry, DIR_S);
    }
  }
}

TEST_F(PartyPlacement, TheDeadAndTheDyingAreLeftWhereTheyLay) {
  make_party(3, {150, 80});
  characters[1].kind |= DEAD;
  characters[2].action = ACTION_DIE;
  place_party();
  EXPECT_EQ(cell_of(characters[1]), kFormerCell);
  EXPECT_EQ(cell_of(characters[2]), kFormerCell);
  EXPECT_EQ(characters[2].action, ACTION_DIE);
}

TEST_F(PartyPlacement, OnTheSameMapTheMembersLeaveTheirCellsFirst) {
  make_party(3, {150, 80});
  groups[kPartyGroup].map = kMap;
  // The hero stands on the entry cell itself and a member next to it.
  characters[0].row = 150, characters[0].col = 80;
  characters[1].row = 149, characters[1].col = 80;
  occupy_cell({150, 80}, 1);
  occupy_cell({149, 80}, 2);
  // A member that found no cell on arrival: its old cell is a wall here.
  characters[2].row = 10, characters[2].col = 10;
  cell_grid[10][10] = CELL_BLOCKED;
  place_party();
  EXPECT_EQ(cell_of(characters[0]), (Cell{150, 80}));
  EXPECT_EQ(cell_grid[10][10], CELL_BLOCKED);  // nobody wipes a cell he does not hold
  expect_sound_placement({150, 80}, DIR_SE);
  int32_t held = 0;
  for (int32_t r = 140; r < 160; ++r)
    for (int32_t c = 70; c < 90; ++c) held += cell_grid[r][c] != 0;
  EXPECT_EQ(held, 3);  // no stale occupant left behind
}

TEST_F(PartyPlacement, AFacingBeyondTheDirectionsIsTakenModuloEight) {
  make_party(2, {150, 80});
  groups[kPartyGroup].home_row_max = 0xFFFF;  // an entry facing of -1, sign-extended
  place_party();
  EXPECT_EQ(characters[0].facing, 7);
  EXPECT_EQ(characters[1].facing, 7);
  EXPECT_TRUE(holds_cell(1));
}

TEST_F(PartyPlacement, APartyRunningPastTheTableStopsAtItsEnd) {
  make_party(10, {150, 80}, DIR_SE, kCharacterCount - 3);
  place_party();
  for (int32_t i = kCharacterCount - 3; i < kCharacterCount; ++i) EXPECT_TRUE(holds_cell(i));
}

}  // namespace
}  // namespace orveld

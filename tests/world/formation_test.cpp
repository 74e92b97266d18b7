// The formation table: the printed rows, the odd-row table derived from
// them, and its symmetry on screen.

#include "world/formation.h"

#include <gtest/gtest.h>

#include "world/world_test_support.h"

namespace orveld {
namespace {

TEST(Formation, AnOddRowLeaderSeesTheSameCellsWithOddRowsOneColumnLower) {
  EXPECT_EQ(formation_offsets[0][DIR_W][0], (Cell{-1, 0}));
  EXPECT_EQ(formation_offsets[1][DIR_W][0], (Cell{-1, -1}));
  EXPECT_EQ(formation_offsets[0][DIR_W][2], (Cell{0, -2}));
  EXPECT_EQ(formation_offsets[1][DIR_W][2], (Cell{0, -2}));  // an even row offset stays
  EXPECT_EQ(formation_offsets[1][DIR_SE][11], (Cell{7, 2}));
  EXPECT_EQ(formation_offsets[1][DIR_N][4], (Cell{-6, 0}));
}

// Offsets on screen, in pixels from the leader's cell centre.
Pixel screen_offset(Cell leader, int32_t direction, int32_t entry) {
  const Pixel at = get_cell_centre_pixel(formation_cell(leader, direction, entry));
  const Pixel from = get_cell_centre_pixel(leader);
  return {at.x - from.x, at.y - from.y};
}

// A leader in the middle of the map on an even and on an odd row.
const Cell kLeaders[] = {{100, 60}, {101, 60}};

TEST(Formation, BothRowParitiesGiveTheSameCellsOnScreen) {
  for (int32_t d = 0; d < 8; ++d)
    for (int32_t k = 0; k < kFormationEntries; ++k)
      EXPECT_EQ(screen_offset(kLeaders[0], d, k), screen_offset(kLeaders[1], d, k))
          << "direction " << d << " entry " << k;
}

// Each wedge is the turned or mirrored image of the others, entry by entry.
struct Symmetry {
  const char* name;
  int32_t (*direction)(int32_t);  // the wedge that d's wedge maps onto
  Pixel (*image)(Pixel);
};

const Symmetry kSymmetries[] = {
    {"half turn", [](int32_t d) { return (d + 4) % 8; },
     [](Pixel p) {
       return Pixel{-p.x, -p.y};
     }},
    {"left-right mirror", [](int32_t d) { return (11 - d) % 8; },
     [](Pixel p) {
       return Pixel{-p.x, p.y};
     }},
    {"top-bottom mirror", [](int32_t d) { return 7 - d; },
     [](Pixel p) {
       return Pixel{p.x, -p.y};
     }},
};

TEST(Formation, EveryWedgeIsTheTurnedAndMirroredImageOfItsPartners) {
  for (const Symmetry& s : kSymmetries)
    for (const Cell leader : kLeaders)
      for (int32_t d = 0; d < 8; ++d)
        for (int32_t k = 0; k < kFormationEntries; ++k)
          EXPECT_EQ(s.image(screen_offset(leader, d, k)), screen_offset(leader, s.direction(d), k))
              << s.name << ", leader row " << leader.row << ", direction " << d << " entry " << k;
}

TEST(Formation, TheTwelveCellsOfAWedgeAreDistinctAndNeverTheLeaders) {
  for (int32_t parity = 0; parity < 2; ++parity)
    for (int32_t d = 0; d < 8; ++d)
      for (int32_t k = 0; k < kFormationEntries; ++k) {
        EXPECT_NE(formation_offsets[parity][d][k], (Cell{0, 0}));
        for (int32_t j = 0; j < k; ++j)
          EXPECT_NE(formation_offsets[parity][d][k], formation_offsets[parity][d][j])
              << parity << " " << d << " " << k;
      }
}

}  // namespace
}  // namespace orveld

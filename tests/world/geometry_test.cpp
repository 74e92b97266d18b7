// Cells, pixels, directions and distances of the staggered grid.

#include "world/geometry.h"

#include <gtest/gtest.h>

#include "test_support.h"
#include "world/cell_grid.h"
#include "world/world_test_support.h"

namespace orveld {
namespace {

TEST(Geometry, CellCentres) {
  EXPECT_EQ(get_cell_centre_pixel({0, 0}), (Pixel{58, 16}));
  EXPECT_EQ(get_cell_centre_pixel({1, 0}), (Pixel{29, 32}));
  EXPECT_EQ(get_cell_centre_pixel({2, 3}), (Pixel{232, 48}));
  EXPECT_EQ(get_cell_centre_pixel({7, 10}), (Pixel{609, 128}));
}

TEST(Geometry, FindCellAtPixel) {
  struct Case {
    Pixel p;
    Cell cell;
  };
  const Case cases[] = {
      {{58, 32}, {2, 0}},        // the centre column of row 2
      {{30, 16}, {0, 0}},        // just right of the centre of (1, 0): its NE neighbour
      {{28, 16}, {0, 0}},        // left of it: the NW neighbour, clamped into column 0
      {{29, 16}, {1, 0}},        // exactly on the centre column
      {{-500, 100}, {5, 0}},     // left of the map
      {{100, 99999}, {319, 1}},  // below the map
      {{99999, -40}, {0, 159}},  // right of and above the map
  };
  for (const auto& c : cases)
    EXPECT_EQ(find_cell_at_pixel(c.p), c.cell) << c.p.x << "," << c.p.y;
}

TEST(Geometry, EveryCellCentreMapsBackToItsCell) {
  for (int32_t row = 0; row < kGridRows; ++row)
    for (int32_t col = 0; col < kGridCols; ++col) {
      const Cell c{row, col};
      ASSERT_EQ(find_cell_at_pixel(get_cell_centre_pixel(c)), c) << row << "," << col;
    }
}

TEST(Geometry, FindTileAtPixel) {
  EXPECT_EQ(find_tile_at_pixel({58, 64}), (Cell{2, 0}));   // the centre column of row band 2
  EXPECT_EQ(find_tile_at_pixel({60, 32}), (Cell{0, 0}));   // right of the centre of (1, 0), on its top edge
  EXPECT_EQ(find_tile_at_pixel({56, 32}), (Cell{0, 0}));   // left of it: clamped into column 0
  EXPECT_EQ(find_tile_at_pixel({200, 40}), (Cell{0, 1}));  // left of the centre of (1, 1), upper half
  EXPECT_EQ(find_tile_at_pixel({-10, -10}), (Cell{0, 0}));
  EXPECT_EQ(find_tile_at_pixel({99999, 99999}), (Cell{159, 79}));
  for (int32_t row = 0; row < kTileRows; ++row)
    for (int32_t col = 0; col < kTileCols; ++col) {
      const Cell t{row, col};
      ASSERT_EQ(find_tile_at_pixel(get_tile_centre_pixel(t)), t) << row << "," << col;
    }
}

TEST(Geometry, NeighbourTableMovesCentresAsDrawn) {
  const Pixel moves[8] = {{-58, 0}, {-29, -16}, {0, -32}, {29, -16}, {58, 0}, {29, 16}, {0, 32}, {-29, 16}};
  for (Cell from : {Cell{10, 10}, Cell{11, 10}})
    for (int32_t d = 0; d < 8; ++d) {
      Cell n;
      ASSERT_TRUE(get_neighbour_cell(n, from, d));
      const Pixel a = get_cell_centre_pixel(from), b = get_cell_centre_pixel(n);
      EXPECT_EQ((Pixel{b.x - a.x, b.y - a.y}), moves[d]) << "row " << from.row << " dir " << d;
      EXPECT_EQ(neighbour_of(n, opposite_direction(d)), from);
      EXPECT_EQ(find_adjacent_direction(n, from), d);
      EXPECT_EQ(get_neighbour_direction(n, from), d);
    }
}

TEST(Geometry, NeighboursOffTheGridFail) {
  Cell n;
  EXPECT_FALSE(get_neighbour_cell(n, {0, 5}, DIR_N));
  EXPECT_FALSE(get_neighbour_cell(n, {1, 0}, DIR_SW));
  EXPECT_FALSE(get_neighbour_cell(n, {318, 3}, DIR_S));
  EXPECT_FALSE(get_neighbour_cell(n, {4, 159}, DIR_E));
  EXPECT_FALSE(get_neighbour_cell(n, {0, 159}, DIR_SE));  // even row: column + 1
  EXPECT_TRUE(get_neighbour_cell(n, {1, 159}, DIR_SE));   // odd row: same column
  EXPECT_EQ(n, (Cell{2, 159}));
}

TEST(Geometry, AdjacencyOfFarCells) {
  EXPECT_EQ(find_adjacent_direction({20, 20}, {10, 10}), -1);
  EXPECT_EQ(find_adjacent_direction({10, 10}, {10, 10}), -1);
  // Not a neighbour: the cheap test falls back to NW.
  EXPECT_EQ(get_neighbour_direction({20, 20}, {10, 10}), DIR_NW);
  EXPECT_EQ(get_neighbour_direction({10, 30}, {10, 10}), DIR_E);
}

TEST(Geometry, DirectionToward) {
  struct Case {
    Cell to, from;
    int32_t dir;
  };
  const Case cases[] = {
      {{10, 10}, {10, 10}, DIR_E},  // same cell
      {{10, 4}, {10, 10}, DIR_W},   {{13, 16}, {10, 10}, DIR_E},  // dr <= dc / 2
      {{30, 14}, {10, 10}, DIR_S},  {{30, 16}, {10, 10}, DIR_SE}, {{30, 4}, {10, 10}, DIR_SW},
      {{0, 12}, {10, 10}, DIR_N},   {{2, 13}, {10, 10}, DIR_NE},  {{2, 7}, {10, 10}, DIR_NW},
  };
  for (const auto& c : cases)
    EXPECT_EQ(get_direction_toward(c.to, c.from), c.dir) << c.to.row << "," << c.to.col;
}

TEST(Geometry, CellDistance) {
  EXPECT_EQ(get_cell_distance({5, 5}, {5, 5}), 0);
  EXPECT_EQ(get_cell_distance({10, 10}, {11, 10}), 1);
  EXPECT_EQ(get_cell_distance({10, 10}, {12, 12}), 3);
  EXPECT_EQ(get_cell_distance({0, 0}, {3, 3}), 4);
  EXPECT_EQ(get_cell_distance({10, 10}, {8, 10}), 2);  // the N neighbour
  EXPECT_EQ(get_cell_distance({10, 10}, {10, 11}), 1);  // the E neighbour
  EXPECT_EQ(get_cell_distance({0, 0}, {1, 9}), 9);
}

class CellGridTest : public test::GameTest {};

TEST_F(CellGridTest, VacatingFreesOnlyTheCharactersOwnCell) {
  const Cell c{50, 50};
  cell_word(c) = CELL_EXIT | CELL_PILE;
  occupy_cell(c, 17);
  EXPECT_EQ(cell_occupant(c), 17);
  vacate_cell(c, 18);  // someone else: the occupant stays
  EXPECT_EQ(cell_occupant(c), 17);
  vacate_cell(c, 17);
  EXPECT_EQ(cell_word(c), CELL_EXIT | CELL_PILE);
  cell_word(c) = CELL_MISSILE_STOP | CELL_BLOCKED;
  vacate_cell(c, 17);  // a wall never vanishes
  EXPECT_EQ(cell_word(c), CELL_MISSILE_STOP | CELL_BLOCKED);
  vacate_cell({400, 50}, 17);  // off the grid: ignored
}

TEST_F(CellGridTest, FreeNeighbourInDirectionOrder) {
  const Cell from{20, 20};
  Cell n;
  ASSERT_TRUE(find_free_neighbour_cell(n, from));
  EXPECT_EQ(n, neighbour_of(from, DIR_W));
  cell_word(neighbour_of(from, DIR_W)) = 5;
  cell_word(neighbour_of(from, DIR_NW)) = CELL_BLOCKED;
  cell_word(neighbour_of(from, DIR_N)) = CELL_PILE;  // a pile does not hold the cell
  ASSERT_TRUE(find_free_neighbour_cell(n, from));
  EXPECT_EQ(n, neighbour_of(from, DIR_N));
  for (int32_t d = 0; d < 8; ++d) cell_word(neighbour_of(from, d)) = 9;
  EXPECT_FALSE(find_free_neighbour_cell(n, from));
  // On the edge, the neighbours off the grid are skipped.
  for (int32_t d = 0; d < 8; ++d) {
    Cell e;
    if (get_neighbour_cell(e, {0, 0}, d)) cell_word(e) = 9;
  }
  EXPECT_FALSE(find_free_neighbour_cell(n, {0, 0}));
}

}  // namespace
}  // namespace orveld

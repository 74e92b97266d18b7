/*
 * Converts between grid cells, terrain tiles and world pixels on the staggered diamond map, and
 * finds directions and distances between cells. The pixel-to-cell and pixel-to-tile searches first
 * pick a cell or tile by row band, then move to the upper neighbour when the pixel lies past a
 * slanted upper edge. The direction helpers differ in cost: they either read the neighbour table
 * or compare row and column differences.
 */
#include "world/geometry.h"

#include <algorithm>
#include <cstdlib>

namespace orveld {

Pixel get_cell_centre_pixel(Cell c) {
  // Even rows sit half a cell right of odd rows; for example, cell (0,0) centres at (58,16) and
  // cell (1,0) at (29,32).
  const int32_t x =
      (c.row & 1) ? kCellWidth * c.col + kCellHalfWidth : kCellWidth * c.col + kCellWidth;
  return {x, kCellHalfHeight * c.row + kCellHalfHeight};
}

Pixel get_tile_centre_pixel(Cell tile) {
  const int32_t x =
      (tile.row & 1) ? kTileWidth * tile.col + kTileWidth : kTileWidth * tile.col + kTileHalfWidth;
  return {x, kTileHalfHeight * tile.row + kTileHalfHeight};
}

Cell find_cell_at_pixel(Pixel p) {
  Cell c;
  c.row = p.y / kCellHalfHeight;
  // Worked example: pixel (58,16) gives row 1 and column 1, whose centre x is 87; the edge test
  // below then moves it north-west to (0,0), whose centre is that very pixel.
  c.col = (c.row & 1) ? p.x / kCellWidth : (p.x - kCellHalfWidth) / kCellWidth;
  const int32_t cx = get_cell_centre_pixel(c).x;
  // The lower half of the row band belongs to this diamond; a pixel beyond
  // its upper slanted edges lies in the neighbour above-left or above-right.
  if (p.x != cx &&
      kCellHalfWidth * (p.y - kCellHalfHeight * c.row) < kCellHalfHeight * std::abs(p.x - cx))
    c = neighbour_of(c, p.x < cx ? DIR_NW : DIR_NE);
  // Clamping means a pixel off the map, including a negative one, still yields a cell of the grid.
  return {std::clamp(c.row, 0, kGridRows - 1), std::clamp(c.col, 0, kGridCols - 1)};
}

Cell find_tile_at_pixel(Pixel p) {
  int32_t row = p.y / kTileHalfHeight;
  // Tile rows shift the other way from cell rows: odd tile rows lie half a tile to the right.
  int32_t col = (p.x - kTileHalfWidth * (row & 1)) / kTileWidth;
  const int32_t cx = get_tile_centre_pixel({row, col}).x;
  if (p.x != cx &&
      kTileHalfWidth * (p.y - kTileHalfHeight * row) < kTileHalfHeight * std::abs(p.x - cx)) {
    const bool was_odd = (row & 1) != 0;
    row -= 1;
    // This is the up-left or up-right neighbour step for the tile parity, written out directly
    // because the neighbour table describes cells.
    if (p.x < cx && !was_odd) col -= 1;
    if (p.x > cx && was_odd) col += 1;
  }
  return {std::clamp(row, 0, kTileRows - 1), std::clamp(col, 0, kTileCols - 1)};
}

bool get_neighbour_cell(Cell& out, Cell from, int32_t d) {
  out = neighbour_of(from, d);
  return is_cell_on_grid(out);
}

int32_t find_adjacent_direction(Cell cell, Cell from) {
  for (int32_t d = 0; d < 8; ++d)
    if (neighbour_of(from, d) == cell) return d;
  return -1;
}

int32_t get_neighbour_direction(Cell cell, Cell from) {
  // Any cell on the same row, including `from` itself, gets W or E however far away it is.
  if (cell.row == from.row) return cell.col < from.col ? DIR_W : DIR_E;
  for (int32_t d : {DIR_S, DIR_SW, DIR_SE, DIR_N, DIR_NE})
    if (neighbour_of(from, d) == cell) return d;
  return DIR_NW;
}

int32_t get_direction_toward(Cell cell, Cell from) {
  const int32_t dr = std::abs(cell.row - from.row);
  const int32_t dc = std::abs(cell.col - from.col);
  // Rows are only half a cell apart, so for example the step from (10,10) to (20,11), with dr 10
  // and dc 1, comes out as S.
  if (dr <= dc / 2) return cell.col < from.col ? DIR_W : DIR_E;
  if (cell.row > from.row) {
    if (dc <= dr / 4) return DIR_S;
    return cell.col > from.col ? DIR_SE : DIR_SW;
  }
  if (dc <= dr / 4) return DIR_N;
  return cell.col > from.col ? DIR_NE : DIR_NW;
}

int32_t get_cell_distance(Cell a, Cell b) {
  const int32_t dr = std::abs(a.row - b.row);
  const int32_t dc = std::abs(a.col - b.col);
  // For example, dr 3 and dc 2 gives 4, while dr 1 and dc 1 gives 1.
  return std::max(dr, dc) + (std::min(dr, dc) > 1 ? 1 : 0);
}

}  // namespace orveld

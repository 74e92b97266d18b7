#pragma once
// Geometry of the staggered isometric map: cells, terrain tiles, world
// pixels, the eight directions and the neighbour table.
//
// Cells are diamonds 58 pixels wide and 32 high; rows lie 16 pixels apart
// and odd rows are shifted half a cell to the left. Terrain tiles are
// diamonds twice that size with odd rows shifted half a tile to the right.

#include <algorithm>
#include <array>
#include <cstdint>

namespace orveld {

inline constexpr int32_t kGridRows = 320;
inline constexpr int32_t kGridCols = 160;
inline constexpr int32_t kTileRows = 160;
inline constexpr int32_t kTileCols = 80;

/// A cell's diamond in world pixels; rows of cells lie half a cell apart.
inline constexpr int32_t kCellWidth = 58;
inline constexpr int32_t kCellHeight = 32;
inline constexpr int32_t kCellHalfWidth = kCellWidth / 2;    // 29
inline constexpr int32_t kCellHalfHeight = kCellHeight / 2;  // 16, the row spacing
/// A terrain tile's diamond: twice a cell's; rows lie half a tile apart.
inline constexpr int32_t kTileWidth = 2 * kCellWidth;        // 116
inline constexpr int32_t kTileHeight = 2 * kCellHeight;      // 64
inline constexpr int32_t kTileHalfWidth = kTileWidth / 2;    // 58
inline constexpr int32_t kTileHalfHeight = kTileHeight / 2;  // 32, the row spacing

/// A cell of the grid (or a tile of the terrain grid): row and column.
struct Cell {
  int32_t row = 0;
  int32_t col = 0;
  friend constexpr bool operator==(const Cell&, const Cell&) = default;
};

/// A world pixel from a file may be anything; brought back within this
/// reach, far past any map's edge, the drawing's sums on it stay in range.
inline constexpr int32_t kPixelReach = 1 << 20;
constexpr int32_t within_pixel_reach(int32_t v) { return std::clamp(v, -kPixelReach, kPixelReach); }

/// A point in world pixels: origin at the map's top-left corner, y down.
struct Pixel {
  int32_t x = 0;
  int32_t y = 0;
  friend constexpr bool operator==(const Pixel&, const Pixel&) = default;
};

/// The eight directions, clockwise on screen starting west. The value 255
/// that ends a character's path is DIR_NONE, kept with the character record.
enum Direction : uint8_t {
  DIR_W = 0,
  DIR_NW = 1,
  DIR_N = 2,
  DIR_NE = 3,
  DIR_E = 4,
  DIR_SE = 5,
  DIR_S = 6,
  DIR_SW = 7,
};

/// The direction pointing back: d + 4 modulo 8.
constexpr int32_t opposite_direction(int32_t d) { return d < 4 ? d + 4 : d - 4; }

/// (row, column) offset of the neighbour in each direction, by row parity:
/// [0] for even rows, [1] for odd rows.
inline constexpr std::array<std::array<Cell, 8>, 2> kNeighbourOffsets = {{
    {{{0, -1}, {-1, 0}, {-2, 0}, {-1, 1}, {0, 1}, {1, 1}, {2, 0}, {1, 0}}},
    {{{0, -1}, {-1, -1}, {-2, 0}, {-1, 0}, {0, 1}, {1, 0}, {2, 0}, {1, -1}}},
}};

/// True when the cell lies on the 320 x 160 grid.
constexpr bool is_cell_on_grid(Cell c) {
  return c.row >= 0 && c.row < kGridRows && c.col >= 0 && c.col < kGridCols;
}

/// The neighbour in direction d (0 to 7) by the table, without a bounds test.
constexpr Cell neighbour_of(Cell c, int32_t d) {
  const Cell o = kNeighbourOffsets[c.row & 1][d];
  return {c.row + o.row, c.col + o.col};
}

/// Centre of a cell in world pixels.
Pixel get_cell_centre_pixel(Cell c);
/// Centre of a terrain tile in world pixels.
Pixel get_tile_centre_pixel(Cell tile);
/// The cell containing a world pixel; always a cell of the grid (clamped).
Cell find_cell_at_pixel(Pixel p);
/// The terrain tile containing a world pixel; always a tile of the grid.
Cell find_tile_at_pixel(Pixel p);

/// The neighbour of `from` in direction d; false when it lies off the grid
/// (`out` is then not to be used).
bool get_neighbour_cell(Cell& out, Cell from, int32_t d);
/// The first direction 0..7 whose neighbour of `from` is `cell`, or -1.
int32_t find_adjacent_direction(Cell cell, Cell from);
/// Cheap direction from `from` to a neighbouring `cell`; DIR_NW when `cell`
/// is none of the neighbours it checks.
int32_t get_neighbour_direction(Cell cell, Cell from);
/// Rough direction from `from` toward any `cell` (DIR_E for the same cell).
int32_t get_direction_toward(Cell cell, Cell from);
/// Cell distance: the larger index difference, plus 1 when the smaller
/// difference exceeds 1.
int32_t get_cell_distance(Cell a, Cell b);

}  // namespace orveld

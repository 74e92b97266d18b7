/*
 * Clears the whole grid, then draws two-row walls every eight rows, stopping where a second row
 * would leave the grid; the three-cell gap switches ends from one wall to the next.
 */
#include "path_compare/path_maps.h"

#include <cstring>

#include "world/cell_grid.h"

namespace orveld::path_compare {

void draw_corridor_maze() {
  std::memset(cell_grid, 0, sizeof(cell_grid));
  for (int32_t r = 4; r + 1 < kGridRows; r += 8) {
    const bool open_right = (r / 8) % 2 == 0;
    for (int32_t c = 0; c < kGridCols; ++c) {
      const bool gap = open_right ? c >= kGridCols - 3 : c < 3;
      if (!gap) cell_grid[r][c] = cell_grid[r + 1][c] = CELL_BLOCKED;
    }
  }
}

}  // namespace orveld::path_compare

/*
 * Keeps the map's cell words in one global array and changes only their occupant bits as
 * characters enter and leave. It registers the grid so it can be emptied and digested with the
 * rest of the world state.
 */
#include "world/cell_grid.h"

#include <cstring>

#include "common/state_registry.h"

namespace orveld {

uint16_t cell_grid[kGridRows][kGridCols];

void occupy_cell(Cell c, int32_t number) {
  // The number is OR-ed in, not stored, so the cell must be free: OR-ing 5 into an occupant of 3
  // gives 7.
  cell_word(c) |= static_cast<uint16_t>(number & CELL_OCCUPANT_MASK);
}

void vacate_cell(Cell c, int32_t number) {
  if (!is_cell_on_grid(c) || cell_occupant(c) != number) return;
  cell_word(c) &= CELL_NON_OCCUPANT_MASK;
}

bool find_free_neighbour_cell(Cell& out, Cell from) {
  // Directions are tried in order 0..7, so the first free one wins.
  for (int32_t d = 0; d < 8; ++d) {
    Cell n;
    if (get_neighbour_cell(n, from, d) && cell_occupant(n) == 0) {
      out = n;
      return true;
    }
  }
  return false;
}

void reset_cell_grid_state() { std::memset(cell_grid, 0, sizeof(cell_grid)); }

namespace {

void digest_state(StateDigest& d) {
  d.add(cell_grid);
}

const StateEntry kState{"cell_grid", reset_cell_grid_state, digest_state};

}  // namespace

}  // namespace orveld

#pragma once
// The formation around a leader: for each direction, twelve cells of the
// wedge between that direction and the next one clockwise, roughly nearest
// first. The party is put down around its arrival cell by it, and an idle
// member rejoins its leader by it.

#include <array>
#include <cstdint>

#include "world/geometry.h"

namespace orveld {

inline constexpr int kFormationEntries = 12;

using FormationRow = std::array<Cell, kFormationEntries>;
/// [row parity of the leader][direction][entry]: offsets from the leader's cell.
using FormationTable = std::array<std::array<FormationRow, 8>, 2>;

namespace formation_detail {

// The offsets around a leader on an even row.
inline constexpr std::array<FormationRow, 8> kEvenRow = {{
    // DIR_W
    {{{-1, 0}, {-1, -1}, {0, -2}, {-3, -1}, {-2, -2}, {-1, -2},
      {-3, -2}, {-2, -3}, {-5, -2}, {-4, -3}, {-3, -3}, {-1, -3}}},
    // DIR_NW
    {{{-2, -1}, {-3, 0}, {-5, 0}, {-4, -1}, {-6, 0}, {-6, -1},
      {-5, -1}, {-4, -2}, {-7, 0}, {-7, -1}, {-6, -2}, {-7, -2}}},
    // DIR_N
    {{{-2, 1}, {-3, 1}, {-5, 1}, {-4, 1}, {-6, 0}, {-6, 1},
      {-5, 2}, {-4, 2}, {-7, 1}, {-7, 2}, {-6, 2}, {-7, 3}}},
    // DIR_NE
    {{{-1, 1}, {-1, 2}, {0, 2}, {-3, 2}, {-2, 2}, {-1, 3},
      {-3, 3}, {-2, 3}, {-5, 3}, {-4, 3}, {-3, 4}, {-1, 4}}},
    // DIR_E
    {{{1, 1}, {1, 2}, {0, 2}, {3, 2}, {2, 2}, {1, 3},
      {3, 3}, {2, 3}, {5, 3}, {4, 3}, {3, 4}, {1, 4}}},
    // DIR_SE
    {{{2, 1}, {3, 1}, {5, 1}, {4, 1}, {6, 0}, {6, 1},
      {5, 2}, {4, 2}, {7, 1}, {7, 2}, {6, 2}, {7, 3}}},
    // DIR_S
    {{{2, -1}, {3, 0}, {5, 0}, {4, -1}, {6, 0}, {6, -1},
      {5, -1}, {4, -2}, {7, 0}, {7, -1}, {6, -2}, {7, -2}}},
    // DIR_SW
    {{{1, 0}, {1, -1}, {0, -2}, {3, -1}, {2, -2}, {1, -2},
      {3, -2}, {2, -3}, {5, -2}, {4, -3}, {3, -3}, {1, -3}}},
}};

// A leader on an odd row sees the same cells on screen: odd rows lie half a
// cell to the left, so cells an odd number of rows away are one column lower.
constexpr std::array<FormationRow, 8> shift_for_odd_row(std::array<FormationRow, 8> rows) {
  for (FormationRow& row : rows)
    for (Cell& c : row)
      if (c.row % 2 != 0) c.col -= 1;
  return rows;
}

}  // namespace formation_detail

inline constexpr FormationTable formation_offsets = {
    formation_detail::kEvenRow, formation_detail::shift_for_odd_row(formation_detail::kEvenRow)};

/// The cell of a formation entry around a leader's cell (not tested against the grid).
constexpr Cell formation_cell(Cell leader, int32_t direction, int32_t entry) {
  const Cell o = formation_offsets[leader.row & 1][direction][entry];
  return {leader.row + o.row, leader.col + o.col};
}

}  // namespace orveld

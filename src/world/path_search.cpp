#include "world/path_search.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "common/state_registry.h"
#include "world/cell_grid.h"
#include "world/decision_budget.h"
#include "world/wave_queue.h"

namespace orveld {

int32_t path_generation_base = kPathBaseStart;

namespace {

// The work grid carries a border of two rows above and below and one column
// left and right (the farthest a step reaches), whose costs are the lowest
// value: a step off the grid then fails the "already reached as cheaply"
// test, and the wave needs no bounds tests.
constexpr int32_t kPadRows = 2;
constexpr int32_t kPadCols = 1;
constexpr int32_t kWorkCols = kGridCols + 2 * kPadCols;
constexpr int32_t kWorkRows = kGridRows + 2 * kPadRows;
constexpr int32_t kWorkCells = kWorkRows * kWorkCols;
constexpr int32_t kOffGrid = std::numeric_limits<int32_t>::min();

// Per work cell: the cost with which it was last reached and the direction
// of the step that entered it.
int32_t path_costs[kWorkCells];
uint8_t path_steps[kWorkCells];

int32_t work_index(Cell c) { return (c.row + kPadRows) * kWorkCols + c.col + kPadCols; }

// The neighbour order of an expansion: the four diagonals (cost 10) in an
// order that depends on the row parity, then W, E, N, S (cost 14).
constexpr std::array<std::array<uint8_t, 8>, 2> kExpansionOrder = {{
    {{DIR_NW, DIR_NE, DIR_SW, DIR_SE, DIR_W, DIR_E, DIR_N, DIR_S}},
    {{DIR_NE, DIR_NW, DIR_SE, DIR_SW, DIR_W, DIR_E, DIR_N, DIR_S}},
}};

struct Neighbour {
  int32_t work_delta;  // change of the work-grid index
  int32_t cell_delta;  // change of the cell-grid index
  int16_t row_delta;
  int16_t col_delta;
  int32_t cost;        // step cost
  uint8_t direction;
};

// The expansion order as index changes and costs, by row parity.
constexpr std::array<std::array<Neighbour, 8>, 2> make_expansion_table() {
  std::array<std::array<Neighbour, 8>, 2> table{};
  for (int32_t parity = 0; parity < 2; ++parity)
    for (int32_t i = 0; i < 8; ++i) {
      const uint8_t d = kExpansionOrder[parity][i];
      const Cell o = kNeighbourOffsets[parity][d];
      table[parity][i] = {o.row * kWorkCols + o.col, o.row * kGridCols + o.col,
                          static_cast<int16_t>(o.row), static_cast<int16_t>(o.col),
                          i < 4 ? kDiagonalStepCost : kStraightStepCost, d};
    }
  return table;
}
constexpr auto kExpansion = make_expansion_table();

WaveQueue wave_queue;  // cells to expand, with their costs

// Costs are compared as signed 32-bit values; the sum wraps like the
// machine's, which only the refill search with very long paths can reach.
int32_t add_cost(int32_t cost, int32_t step) {
  return static_cast<int32_t>(static_cast<uint32_t>(cost) + static_cast<uint32_t>(step));
}

// Every cell of the grid unreached, every border cell off the grid.
void fill_work_grid() {
  std::fill(std::begin(path_costs), std::end(path_costs), kOffGrid);
  for (int32_t row = 0; row < kGridRows; ++row) {
    int32_t* first = path_costs + work_index({row, 0});
    std::fill(first, first + kGridCols, kPathCostFill);
  }
}

bool is_free(Cell c) { return cell_occupant(c) == 0; }

// The destination needs a neighbour on the grid that is free or is the
// approach cell (the walker's own cell when it may end on its target).
bool has_approach(Cell dest, const Cell* approach) {
  for (int32_t d = 0; d < 8; ++d) {
    Cell n;
    if (!get_neighbour_cell(n, dest, d)) continue;
    if (is_free(n) || (approach && n == *approach)) return true;
  }
  return false;
}

// Lowers the generation base for a new search; refills the grid when the
// base comes down to 0.
void start_generation() {
  path_generation_base -= kPathBaseStep;
  if (path_generation_base == 0) {
    fill_work_grid();
    path_generation_base = kPathBaseStart;
  }
}

// A cheaper arrival at the destination takes its cost and step; the
// destination itself is never queued, whoever stands on it.
bool reach_destination(int32_t dest, int32_t cost, uint8_t direction) {
  if (path_costs[dest] <= cost) return false;
  path_costs[dest] = cost;
  path_steps[dest] = direction;
  return true;
}

// After the destination is found nothing more is queued or improved, but
// the cells still pending are expanded: only their steps into the
// destination can change anything.
void drain_toward(int32_t dest) {
  while (!wave_queue.empty()) {
    const Pending p = wave_queue.pop();
    const int32_t at = work_index({p.row, p.col});
    for (const Neighbour& n : kExpansion[p.row & 1])
      if (at + n.work_delta == dest) reach_destination(dest, add_cost(p.cost, n.cost), n.direction);
  }
}

// The wave: returns true when the destination was reached.
bool run_wave(Cell start, Cell dest_cell) {
  const uint16_t* grid = &cell_grid[0][0];
  const int32_t dest = work_index(dest_cell);
  wave_queue.clear();
  Pending p{static_cast<int16_t>(start.row), static_cast<int16_t>(start.col), path_generation_base};
  for (;;) {
    const int32_t at = work_index({p.row, p.col});
    const int32_t cell = p.row * kGridCols + p.col;
    bool found = false;
    for (const Neighbour& n : kExpansion[p.row & 1]) {
      const int32_t next = at + n.work_delta;
      const int32_t c = add_cost(p.cost, n.cost);
      if (next == dest) {
        found |= reach_destination(dest, c, n.direction);
        continue;
      }
      // Once the destination is found no other cell is queued, not even in
      // this expansion. Off the grid or already reached as cheaply: skipped
      // (this test comes first, so the cell grid is read only on the grid).
      // Anyone standing there, or a wall: skipped.
      if (found || path_costs[next] <= c) continue;
      if ((grid[cell + n.cell_delta] & CELL_OCCUPANT_MASK) != 0) continue;
      wave_queue.push({static_cast<int16_t>(p.row + n.row_delta),
                       static_cast<int16_t>(p.col + n.col_delta), c});
      path_costs[next] = c;
      path_steps[next] = n.direction;
    }
    if (found) {
      drain_toward(dest);
      return true;
    }
    if (wave_queue.empty()) return false;
    p = wave_queue.pop();
  }
}

// Follows the steps back from the destination to the start and writes the
// first min(n, 31) of them; returns n.
int32_t trace_path(Cell start, Cell dest, std::span<uint8_t, kPathLength> path) {
  int32_t n = 0;
  for (Cell t = dest; t != start; ++n)
    t = neighbour_of(t, opposite_direction(path_steps[work_index(t)]));
  // The k-th step noted from the destination is step n - k of the walk.
  int32_t step = n;
  for (Cell t = dest; t != start; --step) {
    const uint8_t d = path_steps[work_index(t)];
    if (step <= kMaxPathSteps) path[step - 1] = d;
    t = neighbour_of(t, opposite_direction(d));
  }
  return n;
}

}  // namespace

int32_t find_path_between(Cell start, Cell dest, int32_t end_occupant,
                          std::span<uint8_t, kPathLength> path) {
  if (!is_cell_on_grid(start) || !is_cell_on_grid(dest)) return 0;
  const int32_t occupant = cell_occupant(dest);
  if (occupant == CELL_BLOCKED) return 0;
  if (occupant != 0 && occupant != end_occupant) return 0;
  if (!has_approach(dest, occupant != 0 ? &start : nullptr)) return 0;

  std::fill(path.begin(), path.end(), static_cast<uint8_t>(DIR_NONE));
  ai_searches_this_tick += 1;
  start_generation();
  if (!run_wave(start, dest)) return 0;
  return trace_path(start, dest, path);
}

int32_t find_path(CharacterRecord& x) {
  // Only an attacker may end on an occupied cell, and only on its target's;
  // a target of 0 or below names nobody on the grid.
  const int32_t end_occupant = (x.orders & kAttackOrders) && x.target > 0 ? x.target : 0;
  return find_path_between({x.row, x.col}, {x.dest_row, x.dest_col}, end_occupant, x.path);
}

void reset_path_search_state() {
  fill_work_grid();
  std::memset(path_steps, 0x7F, sizeof(path_steps));
  path_generation_base = kPathBaseStart;
  wave_queue.clear();
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(path_costs, path_steps, path_generation_base, wave_queue.size());
}

const StateEntry kState{"path_search", reset_path_search_state, digest_state};

}  // namespace

}  // namespace orveld

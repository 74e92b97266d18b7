#include "world/path_search_reference.h"

#include <algorithm>
#include <array>
#include <limits>

#include "world/cell_grid.h"
#include "world/decision_budget.h"
#include "world/path_search.h"

namespace orveld {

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

int32_t work_index(Cell c) { return (c.row + kPadRows) * kWorkCols + c.col + kPadCols; }

// The neighbour order of an expansion: the four diagonals (cost 10) in an
// order that depends on the row parity, then W, E, N, S (cost 14).
constexpr std::array<std::array<uint8_t, 8>, 2> kExpansionOrder = {{
    {{DIR_NW, DIR_NE, DIR_SW, DIR_SE, DIR_W, DIR_E, DIR_N, DIR_S}},
    {{DIR_NE, DIR_NW, DIR_SE, DIR_SW, DIR_W, DIR_E, DIR_N, DIR_S}},
}};

int32_t step_cost(int32_t i) { return i < 4 ? kDiagonalStepCost : kStraightStepCost; }

}  // namespace

ReferencePathSearch::ReferencePathSearch() { reset(); }

void ReferencePathSearch::reset() {
  costs_.assign(kWorkCells, kOffGrid);
  for (int32_t row = 0; row < kGridRows; ++row)
    std::fill_n(costs_.begin() + work_index({row, 0}), kGridCols, kPathCostFill);
  steps_.assign(kWorkCells, 0x7F);
  base_ = kPathBaseStart;
  queue_.clear();
}

int32_t ReferencePathSearch::cost_at(Cell c) const { return costs_[work_index(c)]; }
uint8_t ReferencePathSearch::step_at(Cell c) const { return steps_[work_index(c)]; }

void ReferencePathSearch::start_generation() {
  base_ -= kPathBaseStep;
  if (base_ == 0) reset();
}

// A cheaper arrival at the destination takes its cost and step; the
// destination itself is never queued, whoever stands on it.
bool ReferencePathSearch::reach_destination(int32_t dest, int32_t cost, uint8_t direction) {
  if (costs_[dest] <= cost) return false;
  costs_[dest] = cost;
  steps_[dest] = direction;
  return true;
}

// After the destination is found nothing more is queued or improved, but
// the cells still pending are expanded: only their steps into the
// destination can change anything.
void ReferencePathSearch::drain_toward(int32_t dest) {
  while (!queue_.empty()) {
    const Pending p = queue_.pop();
    for (int32_t i = 0; i < 8; ++i) {
      const uint8_t d = kExpansionOrder[p.row & 1][i];
      if (work_index(neighbour_of({p.row, p.col}, d)) == dest)
        reach_destination(dest, p.cost + step_cost(i), d);
    }
  }
}

// The wave: returns true when the destination was reached.
bool ReferencePathSearch::run_wave(Cell start, Cell dest_cell) {
  const int32_t dest = work_index(dest_cell);
  queue_.clear();
  Pending p{static_cast<int16_t>(start.row), static_cast<int16_t>(start.col), base_};
  for (;;) {
    bool found = false;
    for (int32_t i = 0; i < 8; ++i) {
      const uint8_t d = kExpansionOrder[p.row & 1][i];
      const Cell n = neighbour_of({p.row, p.col}, d);
      const int32_t next = work_index(n);
      const int32_t c = p.cost + step_cost(i);
      if (next == dest) {
        found |= reach_destination(dest, c, d);
        continue;
      }
      // Once the destination is found no other cell is queued, not even in
      // this expansion. Off the grid (the border's cost) or already reached
      // as cheaply: skipped; so is anyone standing there, or a wall.
      if (found || costs_[next] <= c || cell_occupant(n) != 0) continue;
      queue_.push({static_cast<int16_t>(n.row), static_cast<int16_t>(n.col), c});
      costs_[next] = c;
      steps_[next] = d;
    }
    if (found) {
      drain_toward(dest);
      return true;
    }
    if (queue_.empty()) return false;
    p = queue_.pop();
  }
}

int32_t ReferencePathSearch::find_path_between(Cell start, Cell dest, int32_t end_occupant,
                                               std::span<uint8_t, kPathLength> path) {
  if (!may_search_path(start, dest, end_occupant)) return 0;
  std::fill(path.begin(), path.end(), static_cast<uint8_t>(DIR_NONE));
  ai_searches_this_tick += 1;
  start_generation();
  if (!run_wave(start, dest)) return 0;
  return trace_path(start, dest, [this](Cell t) { return steps_[work_index(t)]; }, path);
}

int32_t ReferencePathSearch::find_path(CharacterRecord& x) {
  return find_path_between({x.row, x.col}, {x.dest_row, x.dest_col}, path_end_occupant(x), x.path);
}

}  // namespace orveld

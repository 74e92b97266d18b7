#include "world/path_search.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "world/cell_grid.h"
#include "world/decision_budget.h"

namespace orveld {

int32_t path_generation_base = kPathBaseStart;

namespace {

constexpr int32_t kCellCount = kGridRows * kGridCols;
constexpr size_t kInitialQueueSize = 4096;

// Work grid, indexed row * 160 + col like the cell grid: the cost with which
// a cell was last reached and the direction of the step that entered it.
int32_t path_costs[kCellCount];
uint8_t path_steps[kCellCount];

// The neighbour order of an expansion: the four diagonals (cost 10) in an
// order that depends on the row parity, then W, E, N, S (cost 14).
constexpr std::array<std::array<uint8_t, 8>, 2> kExpansionOrder = {{
    {{DIR_NW, DIR_NE, DIR_SW, DIR_SE, DIR_W, DIR_E, DIR_N, DIR_S}},
    {{DIR_NE, DIR_NW, DIR_SE, DIR_SW, DIR_W, DIR_E, DIR_N, DIR_S}},
}};

struct Neighbour {
  int32_t delta;     // change of the cell index
  int32_t cost;      // step cost
  uint8_t direction;
};

// The expansion order as index deltas and costs, by row parity.
constexpr std::array<std::array<Neighbour, 8>, 2> make_expansion_table() {
  std::array<std::array<Neighbour, 8>, 2> table{};
  for (int32_t parity = 0; parity < 2; ++parity)
    for (int32_t i = 0; i < 8; ++i) {
      const uint8_t d = kExpansionOrder[parity][i];
      const Cell o = kNeighbourOffsets[parity][d];
      table[parity][i] = {o.row * kGridCols + o.col, i < 4 ? kDiagonalStepCost : kStraightStepCost, d};
    }
  return table;
}
constexpr auto kExpansion = make_expansion_table();

// Per cell, bit i set when the i-th neighbour of the expansion order lies on
// the grid; spares the wave four bounds tests per neighbour.
const std::array<uint8_t, kCellCount>& on_grid_neighbours() {
  static const auto table = [] {
    std::array<uint8_t, kCellCount> t{};
    for (int32_t row = 0; row < kGridRows; ++row)
      for (int32_t col = 0; col < kGridCols; ++col) {
        uint8_t bits = 0;
        for (int32_t i = 0; i < 8; ++i)
          if (is_cell_on_grid(neighbour_of({row, col}, kExpansionOrder[row & 1][i]))) bits |= 1u << i;
        t[row * kGridCols + col] = bits;
      }
    return t;
  }();
  return table;
}

struct Pending {
  int32_t index;
  int32_t cost;
};

// First-in first-out queue of cells to expand. It starts at 4096 entries and
// grows when full instead of overwriting cells not yet taken, so a crowded
// wave loses nothing; below 4096 pending cells it behaves as a plain ring.
class WaveQueue {
 public:
  void clear() { read_ = write_ = count_ = 0; }
  bool empty() const { return count_ == 0; }
  void push(Pending p) {
    if (count_ == ring_.size()) grow();
    ring_[write_] = p;
    write_ = (write_ + 1) & (ring_.size() - 1);
    ++count_;
  }
  Pending pop() {
    const Pending p = ring_[read_];
    read_ = (read_ + 1) & (ring_.size() - 1);
    --count_;
    return p;
  }

 private:
  void grow() {
    std::vector<Pending> bigger(ring_.empty() ? kInitialQueueSize : ring_.size() * 2);
    for (size_t i = 0; i < count_; ++i) bigger[i] = ring_[(read_ + i) & (ring_.size() - 1)];
    ring_ = std::move(bigger);
    read_ = 0;
    write_ = count_;
  }
  std::vector<Pending> ring_;
  size_t read_ = 0;
  size_t write_ = 0;
  size_t count_ = 0;
};

WaveQueue wave_queue;

// Costs are compared as signed 32-bit values; the sum wraps like the
// machine's, which only the refill search with very long paths can reach.
int32_t add_cost(int32_t cost, int32_t step) {
  return static_cast<int32_t>(static_cast<uint32_t>(cost) + static_cast<uint32_t>(step));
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
    std::fill(std::begin(path_costs), std::end(path_costs), kPathCostFill);
    path_generation_base = kPathBaseStart;
  }
}

// The wave: returns true when the destination was reached.
bool run_wave(int32_t start, int32_t dest) {
  const auto& on_grid = on_grid_neighbours();
  const uint16_t* grid = &cell_grid[0][0];
  bool found = false;
  wave_queue.clear();
  Pending p{start, path_generation_base};
  for (;;) {
    const auto& neighbours = kExpansion[(p.index / kGridCols) & 1];
    const uint8_t inside = on_grid[p.index];
    for (int32_t i = 0; i < 8; ++i) {
      if (!(inside & (1u << i))) continue;
      const int32_t n = p.index + neighbours[i].delta;
      const int32_t c = add_cost(p.cost, neighbours[i].cost);
      if (n == dest) {
        // The destination is never queued, whoever stands on it; a later,
        // cheaper arrival still replaces its step.
        if (path_costs[n] > c) {
          found = true;
          path_costs[n] = c;
          path_steps[n] = neighbours[i].direction;
        }
        continue;
      }
      if (found || (grid[n] & CELL_OCCUPANT_MASK) != 0 || path_costs[n] <= c) continue;
      wave_queue.push({n, c});
      path_costs[n] = c;
      path_steps[n] = neighbours[i].direction;
    }
    if (wave_queue.empty()) return found;
    p = wave_queue.pop();
  }
}

int32_t index_of_cell(Cell c) { return c.row * kGridCols + c.col; }

// Follows the steps back from the destination to the start and writes the
// first min(n, 31) of them; returns n.
int32_t trace_path(Cell start, Cell dest, std::span<uint8_t, kPathLength> path) {
  int32_t n = 0;
  for (Cell t = dest; t != start; ++n)
    t = neighbour_of(t, opposite_direction(path_steps[index_of_cell(t)]));
  // The k-th step noted from the destination is step n - k of the walk.
  int32_t step = n;
  for (Cell t = dest; t != start; --step) {
    const uint8_t d = path_steps[index_of_cell(t)];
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
  if (!run_wave(index_of_cell(start), index_of_cell(dest))) return 0;
  return trace_path(start, dest, path);
}

int32_t find_path(CharacterRecord& x) {
  // Only an attacker may end on an occupied cell, and only on its target's;
  // a target of 0 or below names nobody on the grid.
  const int32_t end_occupant = (x.orders & kAttackOrders) && x.target > 0 ? x.target : 0;
  return find_path_between({x.row, x.col}, {x.dest_row, x.dest_col}, end_occupant, x.path);
}

void reset_path_search_state() {
  std::fill(std::begin(path_costs), std::end(path_costs), kPathCostFill);
  std::memset(path_steps, 0x7F, sizeof(path_steps));
  path_generation_base = kPathBaseStart;
}

}  // namespace orveld

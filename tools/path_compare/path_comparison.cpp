#include "path_compare/path_comparison.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <vector>

#include "world/cell_grid.h"
#include "world/decision_budget.h"
#include "world/path_search.h"

namespace orveld::path_compare {

namespace {

constexpr int32_t kTarget = 7;
constexpr int32_t kOther = 8;

using Path = std::array<uint8_t, kPathLength>;

std::string describe(const Path& p) {
  std::ostringstream s;
  for (uint8_t d : p) s << int{d};
  return s.str();
}

}  // namespace

// The two bases move together from here on; what the game's search left
// in its work grid before stays there, as stale costs.
PathComparison::PathComparison(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {
  reference_.set_generation_base(path_generation_base);
}

// A 64-bit linear congruential generator, high bits out.
uint32_t PathComparison::next() {
  state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
  return static_cast<uint32_t>(state_ >> 33);
}

Cell PathComparison::random_cell_in_window() {
  return {origin_.row + below(size_.row), origin_.col + below(size_.col)};
}

void PathComparison::draw_clutter(int32_t percent) {
  for (int32_t r = 0; r < size_.row; ++r)
    for (int32_t c = 0; c < size_.col; ++c) {
      const int32_t roll = below(100);
      uint16_t word = 0;
      if (roll < percent) word = CELL_BLOCKED;
      else if (roll < percent + 3) word = kOther;
      cell_grid[origin_.row + r][origin_.col + c] = word;
    }
}

// Rectangular rings, some closed, some with a gap.
void PathComparison::draw_pockets() {
  draw_clutter(below(20));
  for (int32_t k = below(4) + 1; k > 0; --k) {
    const Cell a = random_cell_in_window();
    const Cell b{std::min(origin_.row + size_.row - 1, a.row + 2 + below(10)),
                 std::min(origin_.col + size_.col - 1, a.col + 2 + below(6))};
    const int32_t thickness = 1 + below(2);
    for (int32_t r = a.row; r <= b.row; ++r)
      for (int32_t c = a.col; c <= b.col; ++c) {
        const bool ring = r < a.row + thickness || r > b.row - thickness || c == a.col || c == b.col;
        if (ring) cell_grid[r][c] = CELL_BLOCKED;
      }
    if (below(2)) cell_grid[a.row][a.col + (b.col - a.col) / 2] = 0;
  }
}

// Walls one or two rows thick across the window, each with a gap or two.
void PathComparison::draw_maze() {
  draw_clutter(below(8));
  const int32_t spacing = 3 + below(5);
  for (int32_t r = below(spacing); r < size_.row; r += spacing) {
    const int32_t thickness = 1 + below(2);
    const int32_t gap = below(size_.col);
    const int32_t gap2 = below(3) == 0 ? below(size_.col) : gap;
    for (int32_t t = 0; t < thickness && r + t < size_.row; ++t)
      for (int32_t c = 0; c < size_.col; ++c)
        if (c != gap && c != gap2) cell_grid[origin_.row + r + t][origin_.col + c] = CELL_BLOCKED;
  }
}

void PathComparison::draw_map() {
  std::fill(&cell_grid[0][0], &cell_grid[0][0] + kGridRows * kGridCols, CELL_BLOCKED);
  // Now and then the whole grid, or a window large enough for the search
  // to flood from the destination before it knows the answer.
  if (below(500) == 0) {
    size_ = {kGridRows, kGridCols};
  } else if (below(25) == 0) {
    size_ = {60 + below(140), 40 + below(80)};
  } else {
    size_ = {2 + below(60), 2 + below(40)};
  }
  origin_ = {below(kGridRows - size_.row + 1), below(kGridCols - size_.col + 1)};
  // Against the grid's edges.
  if (below(4) == 0) {
    if (below(2)) origin_.row = below(2) ? 0 : kGridRows - size_.row;
    if (below(2)) origin_.col = below(2) ? 0 : kGridCols - size_.col;
  }
  switch (below(3)) {
    case 0: draw_clutter(below(50)); break;
    case 1: draw_pockets(); break;
    default: draw_maze(); break;
  }
}

// The wave enters only free cells of the window, and the destination,
// wherever it lies: a cell either search has costed since the base came
// down must hold the same cost and step in both work grids.
std::string PathComparison::work_grid_difference(Cell dest) const {
  const int32_t costed_below = path_generation_base + kPathBaseStep;
  const auto differs = [&](Cell c) {
    if (path_cost_at(c) >= costed_below && reference_.cost_at(c) >= costed_below) return false;
    return path_cost_at(c) != reference_.cost_at(c) || path_step_at(c) != reference_.step_at(c);
  };
  std::vector<Cell> cells;
  if (is_cell_on_grid(dest)) cells.push_back(dest);
  for (int32_t r = 0; r < size_.row; ++r)
    for (int32_t c = 0; c < size_.col; ++c) cells.push_back({origin_.row + r, origin_.col + c});
  for (const Cell c : cells) {
    if (!differs(c)) continue;
    std::ostringstream s;
    s << "work grid at (" << c.row << "," << c.col << "): fast " << path_cost_at(c) << " step "
      << int{path_step_at(c)} << ", reference " << reference_.cost_at(c) << " step " << int{reference_.step_at(c)};
    return s.str();
  }
  return {};
}

std::string PathComparison::run_case() {
  // Most cases draw a new map; some search again on the last one.
  if (size_.row == 0 || below(4) != 0) draw_map();

  const Cell start = random_cell_in_window();
  Cell dest = random_cell_in_window();
  if (below(8) == 0) dest = neighbour_of(start, below(8));
  const uint16_t start_word = cell_grid[start.row][start.col];
  cell_grid[start.row][start.col] = 1;
  uint16_t dest_word = 0;
  if (is_cell_on_grid(dest)) {
    dest_word = cell_grid[dest.row][dest.col];
    const int32_t roll = below(10);
    cell_grid[dest.row][dest.col] = roll < 6 ? 0 : roll < 8 ? kTarget : roll < 9 ? kOther : dest_word;
  }
  const int32_t end_occupant = below(3) == 0 ? 0 : below(4) == 0 ? kOther : kTarget;

  if (below(200) == 0) {  // this search starts a refill
    path_generation_base = kPathBaseStep;
    reference_.set_generation_base(kPathBaseStep);
  }

  Path fast_path, reference_path;
  for (uint8_t& d : fast_path) d = static_cast<uint8_t>(below(9));
  reference_path = fast_path;
  int32_t fast_n, reference_n, fast_charge, reference_charge;
  ai_searches_this_tick = 0;
  if (below(4) == 0) {
    CharacterRecord x{};
    x.row = static_cast<uint16_t>(start.row);
    x.col = static_cast<uint16_t>(start.col);
    x.dest_row = static_cast<uint16_t>(dest.row);
    x.dest_col = static_cast<uint16_t>(dest.col);
    x.orders = static_cast<uint8_t>(below(2) ? ORDER_CHASE : ORDER_MOVE);
    x.target = static_cast<int16_t>(end_occupant);
    for (int32_t i = 0; i < kPathLength; ++i) x.path[i] = fast_path[i];
    CharacterRecord y = x;
    fast_n = find_path(x);
    fast_charge = ai_searches_this_tick;
    reference_n = reference_.find_path(y);
    for (int32_t i = 0; i < kPathLength; ++i) {
      fast_path[i] = x.path[i];
      reference_path[i] = y.path[i];
    }
  } else {
    fast_n = find_path_between(start, dest, end_occupant, fast_path);
    fast_charge = ai_searches_this_tick;
    reference_n = reference_.find_path_between(start, dest, end_occupant, reference_path);
  }
  reference_charge = ai_searches_this_tick - fast_charge;

  cell_grid[start.row][start.col] = start_word;
  if (is_cell_on_grid(dest) && dest != start) cell_grid[dest.row][dest.col] = dest_word;

  if (fast_n == reference_n && fast_path == reference_path && fast_charge == reference_charge &&
      path_generation_base == reference_.generation_base())
    return work_grid_difference(dest);
  std::ostringstream s;
  s << "(" << start.row << "," << start.col << ") -> (" << dest.row << "," << dest.col << ") end "
    << end_occupant << ": fast " << fast_n << " " << describe(fast_path) << " charge " << fast_charge
    << ", reference " << reference_n << " " << describe(reference_path) << " charge " << reference_charge;
  return s.str();
}

}  // namespace orveld::path_compare

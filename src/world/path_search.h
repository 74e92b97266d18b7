#pragma once
// The path search: a breadth-first wave over free cells with step costs
// 10 (diagonal) and 14 (straight), from a walker's cell to its destination.
//
// The wave is not always the cheapest route: it visits cells in the order
// they were queued, and once the destination is reached nothing more is
// queued. Every search counts against the decision budget.
//
// The work grid of 320 x 160 {cost, step} entries is never cleared between
// searches: each search lowers a generation base by more than the dearest
// possible walk and starts from it, so every cost left by an earlier search
// is dearer than any cost of the present one, and the fill value is dearer
// than any cost of a search that starts from the highest base. The grid is
// refilled only when the base comes down to 0.
//
// The search here is the fast one; world/path_search_reference.h keeps the
// plain wave it must always agree with, answer for answer, and cost for
// cost and step for step in the work grid it leaves. A search that runs
// long without reaching its destination first walks from the destination
// toward the walker over free cells: a walk that ends beside a cell the
// wave has costed proves the destination within reach, and the wave runs
// on as it is. Otherwise it floods from the destination; when that flood
// closes without meeting the wave, the destination is out of reach and the
// wave skips the entries that a later, cheaper entry of the same cell and
// generation makes useless. The answer is then 0 either way, and the costs
// and steps left behind are the same. (With the destination within reach
// those entries cannot be skipped: the generation that reaches it stops
// halfway, and the costs its dearer entries gave their neighbours stay.)

#include <cstdint>
#include <span>

#include "world/character_record.h"
#include "world/geometry.h"

namespace orveld {

inline constexpr int32_t kMaxPathSteps = kPathLength - 1;  // path[31] is always DIR_NONE
inline constexpr int32_t kDiagonalStepCost = 10;
inline constexpr int32_t kStraightStepCost = 14;
// Every cell of the grid entered once, each by the dearer step.
inline constexpr int32_t kDearestWalk = kGridRows * kGridCols * kStraightStepCost;
inline constexpr int32_t kPathBaseStep = 0x100000;
inline constexpr int32_t kPathBaseStart = 0x7F000000;
inline constexpr int32_t kPathCostFill = 0x7F7F7F7F;
static_assert(kPathBaseStep > kDearestWalk, "a search's costs must stay below the previous base");
static_assert(kPathBaseStart % kPathBaseStep == 0, "the base must come down to exactly 0");
static_assert(kPathCostFill - kPathBaseStart > kDearestWalk, "the fill must stay above every cost");

/// Generation base of the work grid (visible for tests of the refill).
extern int32_t path_generation_base;

/// The cost and the entering step a cell of the grid was last reached with
/// (visible for the comparison with the reference wave).
int32_t path_cost_at(Cell c);
uint8_t path_step_at(Cell c);

/// Plans the walk of character X from its cell to (dest_row, dest_col).
/// Answers the number of steps found (it may exceed 31) or 0 when there is
/// no path. On success `path` holds the first min(n, 31) steps followed by
/// DIR_NONE. With an attack order (orders & 7) the walk may end on the cell
/// of X's target. A destination that is blocked, held by anyone else, has no
/// free approach, or lies (like X's cell) off the grid answers 0 with `path`
/// unchanged and the budget not charged.
int32_t find_path(CharacterRecord& x);

/// The search on the grid itself. `end_occupant` is the occupant the
/// destination may have (the walker's target, when it has an attack order),
/// or 0 when the destination must be free. `path` receives the steps as
/// find_path writes them.
int32_t find_path_between(Cell start, Cell dest, int32_t end_occupant,
                          std::span<uint8_t, kPathLength> path);

/// Whether a search from `start` to `dest` may begin: both on the grid, the
/// destination free or held by `end_occupant`, and some approach to it. A
/// refused search changes nothing and is not charged.
bool may_search_path(Cell start, Cell dest, int32_t end_occupant);

/// The occupant X's walk may end on: its target with an attack order, else 0.
int32_t path_end_occupant(const CharacterRecord& x);

/// Follows the steps back from `dest` to `start` (`step_at` gives the
/// direction that entered a cell) and writes the first min(n, 31) of them
/// to `path`; returns n.
template <typename StepAt>
int32_t trace_path(Cell start, Cell dest, StepAt step_at, std::span<uint8_t, kPathLength> path) {
  int32_t n = 0;
  for (Cell t = dest; t != start; ++n) t = neighbour_of(t, opposite_direction(step_at(t)));
  // The k-th step noted from the destination is step n - k of the walk.
  int32_t step = n;
  for (Cell t = dest; t != start; --step) {
    const uint8_t d = step_at(t);
    if (step <= kMaxPathSteps) path[step - 1] = d;
    t = neighbour_of(t, opposite_direction(d));
  }
  return n;
}

/// Refills the work grid and resets the base (the start-of-program state).
void reset_path_search_state();

}  // namespace orveld

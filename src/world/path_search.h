#pragma once
// The path search: a breadth-first wave over free cells with step costs
// 10 (diagonal) and 14 (straight), from a walker's cell to its destination.
//
// The wave is not always the cheapest route: it visits cells in the order
// they were queued, and once the destination is reached nothing more is
// queued. Every search counts against the decision budget.
//
// The work grid of 320 x 160 {cost, step} entries is never cleared between
// searches: each search lowers a generation base by 0x10000 and starts from
// it, so every cost left by an earlier search is dearer than any cost of the
// present one. The grid is refilled only when the base comes down to 0.

#include <cstdint>
#include <span>

#include "world/character_record.h"
#include "world/geometry.h"

namespace orveld {

inline constexpr int32_t kMaxPathSteps = kPathLength - 1;  // path[31] is always DIR_NONE
inline constexpr int32_t kPathBaseStart = 0x7F7F0000;
inline constexpr int32_t kPathBaseStep = 0x10000;
inline constexpr int32_t kPathCostFill = 0x7F7F7F7F;
inline constexpr int32_t kDiagonalStepCost = 10;
inline constexpr int32_t kStraightStepCost = 14;

/// Generation base of the work grid (visible for tests of the refill).
extern int32_t path_generation_base;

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

/// Refills the work grid and resets the base (the start-of-program state).
void reset_path_search_state();

}  // namespace orveld

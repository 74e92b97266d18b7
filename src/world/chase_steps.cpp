/*
 * Moves a chaser's destination onto a target that stepped beside it and rewrites only the path's
 * last step: by adjacency first, else by the step table.
 */
#include "world/chase_steps.h"

#include <algorithm>

namespace orveld {

bool mend_chase_path(CharacterRecord& chaser, Cell there) {
  const Cell dest{chaser.dest_row, chaser.dest_col};
  const int32_t moved = find_adjacent_direction(there, dest);
  if (moved < 0) return false;
  // The path ends at its first DIR_NONE.
  const auto steps = std::find(std::begin(chaser.path), std::end(chaser.path), DIR_NONE) - std::begin(chaser.path);
  if (steps == 0) return false;
  uint8_t& last = chaser.path[steps - 1];
  if (last > DIR_SW) return false;  // a step from a file that is no direction
  const Cell before = neighbour_of(dest, opposite_direction(last));
  const int32_t from_before = find_adjacent_direction(there, before);
  uint8_t step = 0;
  // If the cell before the last step touches the target, that step leads straight there.
  if (from_before >= 0) {
    step = static_cast<uint8_t>(from_before);
  } else {
    const uint8_t v = chase_step_table[moved][last];
    if (v == kChaseNoMend) return false;
    // For example, moved 1 with last step 3 reads 2.
    step = v == kChaseDropStep ? DIR_NONE : v;
  }
  chaser.dest_row = static_cast<uint16_t>(there.row);
  chaser.dest_col = static_cast<uint16_t>(there.col);
  last = step;
  return true;
}

}  // namespace orveld

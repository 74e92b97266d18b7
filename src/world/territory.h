#pragma once
// A free cell in a group's home rectangle, for a member entering the map.

#include <cstdint>

namespace orveld {

/// Up to 100 random cells around the centre of the home rectangle of the
/// character's group; 1 with the character's `row` and `col` on the first
/// free one, 0 when none was free (they then hold the last cell tried).
/// The grid is not written. Cells off the grid count as taken.
int32_t pick_free_cell_in_territory(int32_t character);

}  // namespace orveld

#pragma once
// A free cell for a group member inside its group's home rectangle.

#include <cstdint>

namespace orveld {

/// Up to 100 random cells around the centre of the home rectangle of the
/// character's group; 1 when a free one was found. The character's row and
/// col then hold it (the caller enters it into the grid); after 100 failed
/// tries they hold the last cell tried and the answer is 0.
int32_t pick_free_cell_in_territory(int32_t character);

}  // namespace orveld

#pragma once
// The map cell under the game's cursor.

#include "world/geometry.h"

namespace orveld {

/// The cell under the cursor as the play area shows the world now (clamped
/// to the grid, also when the cursor is outside the play area).
Cell pointer_cell();

}  // namespace orveld

#pragma once
// The held item: what the hand holds between ticks, and putting it back.

#include <cstdint>

namespace orveld {

/// Puts an item held on the cursor back where it came from; with `redraw`
/// the sheet and strip that show it are drawn again.
void return_held_item(int32_t redraw);

}  // namespace orveld

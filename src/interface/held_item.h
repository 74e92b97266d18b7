#pragma once
// The held item: putting it back where it came from, or into a backpack.

#include <cstdint>

namespace orveld {

/// Puts an item held on the cursor back where it came from; with `redraw`
/// the sheet and strip that show it are drawn again. An empty hand changes
/// nothing; the shovel mode only empties the hand.
void return_held_item(int32_t redraw);

/// Gives the held item to a character's backpack: 1 when it took it, 0 when
/// the item went back (too heavy, or no room).
int32_t put_held_item_into_backpack(int32_t character);

}  // namespace orveld

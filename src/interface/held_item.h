#pragma once
// The held item: putting it back where it came from, or into a backpack.

#include <cstdint>

namespace orveld {

/// Puts an item held on the cursor back into its owner's lists: into the
/// slot it came from when that is still empty, else to the front of the
/// backpack; an owner with no room left finds it at its feet, and only when
/// the pile there is full does it stay in the hand. With `redraw`
/// the sheet (when open) and the shown strip are drawn again; callers
/// outside the game screen pass 0. An empty hand changes nothing; the shovel
/// mode only empties the hand.
void return_held_item(int32_t redraw);

/// Gives the held item to a character's backpack (an index): 1 when it took
/// it, 0 when the item went back (too heavy, or no room).
int32_t put_held_item_into_backpack(int32_t character);

}  // namespace orveld

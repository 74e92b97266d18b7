/*
 * Sets the cursor for the item's class, then moves the item from the character's backpack into the
 * hand.
 */
#include "interface/hand_taking.h"

#include "economy/hand.h"
#include "economy/item_moves.h"

namespace orveld {

void take_backpack_item_into_hand(int32_t character, uint16_t item) {
  set_cursor_mode_for_item(item);
  take_item_from_list(character, LIST_BACKPACK, item);
}

}  // namespace orveld

#include "interface/hand_taking.h"

#include "economy/hand.h"
#include "economy/item_moves.h"

namespace orveld {

void take_backpack_item_into_hand(int32_t character, uint16_t item) {
  set_cursor_mode_for_item(item);
  const HeldItemSource taken = take_item_from_list(character, LIST_BACKPACK, item);
  held_item = taken.held_item;
  held_item_source = taken.held_item_source;
  held_item_source_len = taken.held_item_source_len;
  undo_backpack = taken.undo_backpack;  // the other lists' copies stay as they were
}

}  // namespace orveld

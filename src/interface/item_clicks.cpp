#include "interface/item_clicks.h"

#include <string>

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): equipping by click.
int32_t click_equipment_slot(int32_t slot) {
  platform::log_call("click_equipment_slot " + std::to_string(slot));
  return 0;
}

// TODO(orveld): the jewellery slots.
int32_t click_accessory_slot(int32_t slot) {
  platform::log_call("click_accessory_slot " + std::to_string(slot));
  return 0;
}

// TODO(orveld): the hand slot.
int32_t undo_last_item_move() {
  platform::log_call("undo_last_item_move");
  return 0;
}

// TODO(orveld): using a held item.
int32_t use_held_item_on(int32_t character) {
  platform::log_call("use_held_item_on " + std::to_string(character));
  return 0;
}

}  // namespace orveld

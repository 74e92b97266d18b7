#include "economy/hand.h"
#include "economy/potions.h"
#include "economy/economy_tables.h"
#include "interface/hand_taking.h"
#include "interface/held_item.h"
#include "interface/hotspot_codes.h"
#include "interface/item_clicks.h"
#include "interface/mouse_command_parts.h"
#include "interface/mouse_right_parts.h"
#include "interface/mouse_targets.h"
#include "interface/panel_buttons.h"
#include "interface/panels.h"
#include "services/input_capture.h"
#include "world/selection.h"
#include "world/world_tables.h"

namespace orveld {

void right_click_portrait(int32_t position) {
  const int32_t member = party_member_at(position);
  if (member == kNoCharacter || !is_alive(characters[static_cast<size_t>(member)])) return;
  if (ctrl_held && characters[static_cast<size_t>(member)].dialogue != kNoDialogue) {
    talk_to(member);
    return;
  }
  deselect_character(member);
  draw_panel(kWholeSidePanel);
}

void right_click_strip_slot() {
  if (selected_character <= 0 || selected_character > kCharacterCount) return;
  const int32_t slot = strip_slot_under_pointer();
  if (slot < 0) return;
  const int32_t owner = character_index(selected_character);
  const uint16_t item = checked_item_number(characters[static_cast<size_t>(owner)].backpack[slot]);
  // The item lying in the sheet's hand slot is drawn as gone from the
  // backpack: its slot counts as empty.
  if (item == 0 || item == hand_slot_item) return;
  const uint8_t item_class = items[item].item_class;
  switch (item_class) {
    case ITEM_AXE:
    case ITEM_BOW:
    case ITEM_BLADE:
    case ITEM_BODY_ARMOUR:
    case ITEM_HELMET:
    case ITEM_SHIELD:
    case ITEM_ARROWS:  // into the quiver, the equipment slot of its class
      take_backpack_item_into_hand(owner, item);
      click_equipment_slot(item_class);
      break;
    case ITEM_NECKLACE:
      take_backpack_item_into_hand(owner, item);
      click_accessory_slot(HOT_ACCESSORY_SLOT);
      break;
    case ITEM_ALCHEMY:
      use_potion(owner, 0, item);
      break;
    case ITEM_SPECIAL:
      use_quest_item(owner, 0, item);
      break;
    default:  // bracelets, rings and the rest are put on by hand
      break;
  }
}

// The right click ends the shovel's mode and goes on; a held item only goes
// back where it came from, whatever lies under the cursor.
void serve_right_click(int32_t hotspot) {
  if (cursor_mode == CURSOR_PICK_UP) {
    cursor_mode = CURSOR_NORMAL;
  } else if (hand_holds_item()) {
    return_held_item(1);
    return;
  }
  switch (hotspot_zone(hotspot)) {
    case HOT_MAP:
      if (open_panel == PANEL_NONE) right_click_world();
      break;
    case HOT_PORTRAIT:
      right_click_portrait(hotspot_index(hotspot));
      break;
    case HOT_SLOT:
      if (open_panel != PANEL_TRADE) right_click_strip_slot();
      break;
    default:
      break;
  }
}

}  // namespace orveld

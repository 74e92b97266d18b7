#include "economy/hand.h"
#include "interface/hand_taking.h"
#include "interface/held_item.h"
#include "interface/left_click_parts.h"
#include "interface/mouse_targets.h"
#include "interface/panel_buttons.h"
#include "interface/panels.h"
#include "interface/side_panel.h"
#include "world/selection.h"
#include "world/world_tables.h"

namespace orveld {

// A held item goes to the strip's character; an empty hand takes the shown
// character's item under the pointer, unless it lies in the sheet's hand
// slot (the strip draws that slot empty).
void click_strip_slot() {
  leave_shovel_mode();
  if (hand_holds_item()) {
    const int32_t owner = character_index(strip_character);
    if (owner >= 0 && owner < kCharacterCount) put_held_item_into_backpack(owner);
    return;
  }
  const int32_t shown = selected_character_index();
  const int32_t slot = strip_slot_under_pointer();
  if (shown == kNoCharacter || slot < 0) return;
  const uint16_t item = characters[static_cast<size_t>(shown)].backpack[slot];
  if (item == 0 || item == hand_slot_item) return;
  take_backpack_item_into_hand(shown, item);
  if (open_panel == PANEL_CHARACTER) draw_panel(panel_drawing_number(PANEL_CHARACTER));
  draw_inventory_strip(selected_character, 0);
}

}  // namespace orveld

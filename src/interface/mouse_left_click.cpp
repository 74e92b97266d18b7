/*
 * Dispatches a left click by the zone decoded from the hit test's code. Side-panel buttons, single
 * zones and the strip or trade slots go straight to their handlers inside the switch. The sheet's
 * worn slots, accessory slots and raise marks span ranges of zones, so they are tested after the
 * switch. A click on a worn or accessory slot first leaves shovel mode. Journal paging is handled
 * here, and the journal panel is redrawn only when the scroll actually moved.
 */
#include "economy/hand.h"
#include "interface/hotspot_codes.h"
#include "interface/item_clicks.h"
#include "interface/left_click_parts.h"
#include "interface/mouse_command_parts.h"
#include "interface/mouse_targets.h"
#include "interface/panel_buttons.h"
#include "interface/panel_toggles.h"
#include "interface/panels.h"
#include "interface/party_orders.h"

namespace orveld {
namespace {

/// The equipment slot behind each sheet zone 8 to 13; zone 9, the weapon
/// hand, chooses its own.
constexpr int32_t kSheetZoneSlots[] = {4, -1, 5, 3, 1, 12};

// A next of 1 moves one entry forward and any other value moves one back; with 5 entries the
// scroll stops at 4, and going back at 0 does nothing.
void turn_journal_page(int32_t next) {
  if (next == 1) {
    if (journal_entry_count - 1 <= journal_scroll) return;
    ++journal_scroll;
  } else {
    if (journal_scroll <= 0) return;
    --journal_scroll;
  }
  draw_panel(panel_drawing_number(PANEL_JOURNAL));
}

}  // namespace

void serve_left_click(int32_t hotspot) {
  // A click on nothing does nothing, not even leaving shovel mode.
  if (hotspot == HOT_NOTHING) return;
  const int32_t zone = hotspot_zone(hotspot);
  const int32_t index = hotspot_index(hotspot);
  switch (zone) {
    case HOT_MAP: click_world_view(); return;
    case HOT_BUTTON_WEAPON: select_active_weapon(-1); return;
    case HOT_BUTTON_DRAW: toggle_weapons_drawn(); return;
    case HOT_BUTTON_MAP: click_map_button(index); return;
    case HOT_BUTTON_GATHER: order_party_gather(); return;
    case HOT_BUTTON_ATTACK: order_party_attack(); return;
    case HOT_BUTTON_JOURNAL: toggle_journal_panel(); return;
    case HOT_BUTTON_SHEET: toggle_character_panel(); return;
    // The weapon hand is caught here, before the range test below, so its -1 row in
    // kSheetZoneSlots is never read.
    case HOT_EQUIP_SLOT + 1: click_weapon_hand(); return;
    case HOT_HAND_SLOT: click_hand_slot(); return;
    case HOT_PORTRAIT: click_portrait(index); return;
    case HOT_ANSWER: click_dialogue_answer(index); return;
    case HOT_SCROLL_LEFT: click_scroll_left(index); return;
    case HOT_SCROLL_RIGHT: click_scroll_right(index); return;
    case HOT_TRADE_CANCEL: click_exchange_button(0); return;
    case HOT_TRADE_OK: click_exchange_button(1); return;
    case HOT_JOURNAL_PAGE: turn_journal_page(index); return;
    case HOT_SLOT:
      // The same slot zone means a trade row's slot on the trade screen and an inventory strip
      // slot otherwise.
      if (open_panel == PANEL_TRADE) {
        click_trade_row_slot(hotspot_row(hotspot), index);
      } else {
        click_strip_slot();
      }
      return;
    default: break;
  }
  if (zone >= HOT_EQUIP_SLOT && zone < HOT_ACCESSORY_SLOT) {
    leave_shovel_mode();
    // For example, zone 8 gives equipment slot 4, zone 10 gives 5, and zone 13 gives 12.
    click_equipment_slot(kSheetZoneSlots[zone - HOT_EQUIP_SLOT]);
  } else if (zone >= HOT_ACCESSORY_SLOT && zone < HOT_HAND_SLOT) {
    leave_shovel_mode();
    click_accessory_slot(zone);
  } else if (zone >= HOT_RAISE && zone <= HOT_AUTO_DEVELOP) {
    click_raise(zone);
  }
}

}  // namespace orveld

#include <array>

#include "economy/exchange.h"
#include "economy/hand.h"
#include "economy/item_moves.h"
#include "graphics/display_device.h"
#include "interface/left_click_parts.h"
#include "interface/mouse_targets.h"
#include "interface/panel_buttons.h"
#include "interface/side_panel.h"
#include "interface/trade_screen.h"
#include "world/selection.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

// A trade row shows five slots at 640 x 480 and six at 800 x 600.
int32_t trade_row_visible_slots() { return 5 + (display_mode_index == 0 ? 0 : 1); }

int32_t strip_visible_slots() {
  if (strip_slot_width <= 0) return kBackpackSlots;  // no slots: nothing lies beyond
  return (view_width + 1 - 2 * strip_arrow_width) / strip_slot_width;
}

bool trade_row_known(int32_t row) { return row >= 0 && row < kTradeListCount; }

std::array<uint16_t, kBackpackSlots> backpack_of(int32_t character) {
  std::array<uint16_t, kBackpackSlots> list{};
  const CharacterRecord& c = characters[static_cast<size_t>(character)];
  for (int i = 0; i < kBackpackSlots; ++i) list[static_cast<size_t>(i)] = c.backpack[i];
  return list;
}

}  // namespace

// The arrows step back one slot, never before the first; the arrow is drawn
// pressed whether or not the row moved.
void click_scroll_left(int32_t row) {
  if (open_panel == PANEL_TRADE) {
    if (!trade_row_known(row)) return;
    uint16_t& scroll = trade_list_scroll[static_cast<size_t>(row)];
    if (scroll > 0) --scroll;
    draw_trade_screen(-(row + 1));
    return;
  }
  if (strip_scroll > 0) --strip_scroll;
  draw_inventory_strip(selected_character, -1);
}

// The arrows step on one slot only while the slot just past the shown ones
// holds an item other than the hand slot's.
void click_scroll_right(int32_t row) {
  if (open_panel == PANEL_TRADE) {
    if (!trade_row_known(row)) return;
    uint16_t& scroll = trade_list_scroll[static_cast<size_t>(row)];
    if (is_slot_holding_other_item(trade_lists[static_cast<size_t>(row)], trade_row_visible_slots(),
                                   scroll, hand_slot_item) != 0) {
      ++scroll;
      draw_trade_screen(row + 1);
    }
    return;
  }
  const int32_t shown = selected_character_index();
  if (shown != kNoCharacter && is_slot_holding_other_item(backpack_of(shown), strip_visible_slots(),
                                                          strip_scroll, hand_slot_item) != 0) {
    ++strip_scroll;
  }
  draw_inventory_strip(selected_character, 1);
}

}  // namespace orveld

#include "interface/held_item.h"

#include "economy/carrying.h"
#include "economy/economy_tables.h"
#include "economy/exchange.h"
#include "economy/ground_piles.h"
#include "economy/hand.h"
#include "economy/item_moves.h"
#include "economy/items.h"
#include "interface/message_line.h"
#include "interface/panel_buttons.h"
#include "interface/panels.h"
#include "interface/side_panel.h"
#include "interface/trade_screen.h"
#include "world/selection.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

// The sheet or the trade screen is drawn again when it is open, and the strip
// when one is shown.
void redraw_item_lists() {
  if (open_panel == PANEL_CHARACTER) draw_panel(panel_drawing_number(PANEL_CHARACTER));
  if (open_panel == PANEL_TRADE) draw_trade_screen(0);
  if (strip_character != 0) draw_inventory_strip(strip_character, 0);
}

// The held item on its owner's cell; false when the pile there is full (or
// the owner lies outside the table).
bool put_down_at_owners_feet() {
  if (held_item_source < 0 || held_item_source >= kCharacterCount) return false;
  const CharacterRecord& owner = characters[held_item_source];
  return drop_item_at(owner.row, owner.col, held_item) == 1;
}

}  // namespace

void return_held_item(int32_t redraw) {
  if (cursor_mode == CURSOR_NORMAL) return;
  if (cursor_mode == CURSOR_PICK_UP) {
    cursor_mode = CURSOR_NORMAL;
    return;
  }
  // The owner's lists filled up while the item was held, or the owner fell:
  // rather than push another item out, it goes to the owner's feet, where a
  // fallen owner's loot lies. Only a full pile there leaves it in the hand.
  if (return_item_to_list() == 0 && !put_down_at_owners_feet()) return;
  cursor_mode = CURSOR_NORMAL;
  if (redraw) redraw_item_lists();
}

int32_t put_held_item_into_backpack(int32_t character) {
  leave_shovel_mode();
  if (!hand_holds_item()) return 0;
  if (character < 0 || character >= kCharacterCount) {
    return_held_item(1);
    return 0;
  }
  CharacterRecord& taker = characters[character];
  MessageText refusal = MSG_TOO_HEAVY;
  if (can_carry(taker, get_item_weight(items[checked_item_number(held_item)]))) {
    if (insert_into_backpack_and_trade_goods(taker, held_item) == 1) {
      cursor_mode = CURSOR_NORMAL;
      redraw_item_lists();
      return 1;
    }
    refusal = MSG_BACKPACK_FULL;
  }
  draw_message_line(message_text(refusal));
  return_held_item(1);
  return 0;
}

}  // namespace orveld

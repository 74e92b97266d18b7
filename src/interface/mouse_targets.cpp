#include "interface/mouse_targets.h"

#include "economy/hand.h"
#include "economy/item_moves.h"
#include "interface/panel_buttons.h"
#include "services/input_capture.h"
#include "world/selection.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld {

Cell pointer_cell() {
  return find_cell_at_pixel({scroll_x + mouse_x - view_left, scroll_y + mouse_y - view_top});
}

int32_t portrait_member(int32_t position) {
  if (party_group < 0 || party_group >= kGroupCount || position < 0) return kNoCharacter;
  const GroupRecord& party = groups[party_group];
  if (position >= party.member_count) return kNoCharacter;
  const int32_t member = party.first_member + position;
  return member >= 0 && member < kCharacterCount ? member : kNoCharacter;
}

int32_t shown_character() {
  const int32_t index = character_index(selected_character);
  return index >= 0 && index < kCharacterCount ? index : kNoCharacter;
}

int32_t strip_slot_under_pointer() {
  if (strip_slot_width <= 0) return -1;
  return ((mouse_x - strip_first_slot_x) / strip_slot_width + strip_scroll) & (kBackpackSlots - 1);
}

void end_shovel_mode() {
  if (cursor_mode == CURSOR_PICK_UP) cursor_mode = CURSOR_NORMAL;
}

void give_walk_order(int32_t character, Cell cell, uint8_t orders, bool pick_up_on_arrival) {
  CharacterRecord& c = characters[static_cast<size_t>(character)];
  c.dest_row = static_cast<uint16_t>(cell.row);
  c.dest_col = static_cast<uint16_t>(cell.col);
  c.orders = orders;
  c.path[1] = DIR_NONE;
  if (pick_up_on_arrival) {
    c.flags |= PICK_UP_ON_ARRIVAL;
  } else {
    c.flags &= static_cast<uint8_t>(~PICK_UP_ON_ARRIVAL);
  }
}

void take_backpack_item_into_hand(int32_t character, uint16_t item) {
  set_cursor_mode_for_item(item);
  const HeldItemSource source = take_item_from_list(character, LIST_BACKPACK, item);
  held_item = source.held_item;
  held_item_source = source.held_item_source;
  held_item_source_len = source.held_item_source_len;
  undo_backpack = source.undo_backpack;
}

}  // namespace orveld

#include "economy/economy_tables.h"
#include "economy/equipping.h"
#include "economy/exchange.h"
#include "economy/hand.h"
#include "interface/held_item.h"
#include "interface/item_clicks.h"
#include "interface/left_click_parts.h"
#include "interface/mouse_targets.h"
#include "interface/panel_buttons.h"
#include "interface/panel_toggles.h"
#include "interface/panels.h"
#include "interface/side_panel.h"
#include "interface/trade_screen.h"
#include "world/selection.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

// A held item goes to the member: used on the dead (a revival) or on its own
// owner, put into anyone else's backpack.
void give_held_item(int32_t member) {
  if (is_dead(characters[static_cast<size_t>(member)]) || member == held_item_source) {
    use_held_item_on(member);
  } else {
    put_held_item_into_backpack(member);
  }
}

// The member becomes the shown character, its strip from the first slot and
// with nothing in the sheet's hand slot.
void show_member(int32_t member) {
  selected_character = character_number(member);
  strip_scroll = 0;
  hand_slot_item = 0;
}

// The trade goes on with another member: the offer stays, out of the former
// member's backpack, and the new member's backpack becomes the goods.
void switch_trading_member(int32_t member) {
  const int32_t former = selected_character_index();
  if (former != kNoCharacter) {
    for (const uint16_t item : trade_lists[1]) {
      if (item != 0) remove_item_from_backpack(characters[static_cast<size_t>(former)], item);
    }
  }
  selected_character = character_number(member);
  const CharacterRecord& c = characters[static_cast<size_t>(member)];
  for (int i = 0; i < kBackpackSlots; ++i) trade_lists[0][static_cast<size_t>(i)] = c.backpack[i];
  trade_list_scroll[0] = 0;
  draw_trade_screen(0);
}

void show_member_sheet(int32_t member) {
  show_member(member);
  draw_panel(panel_drawing_number(PANEL_CHARACTER));
  draw_inventory_strip(character_number(member), 0);
  if (is_character_selected(member) == 0) {
    select_character(member);
    draw_panel(kWholeSidePanel);
  }
  reset_panel_buttons();
}

void select_member(int32_t member) {
  select_character(member);
  if (strip_character != 0) {
    show_member(member);
    draw_inventory_strip(character_number(member), 0);
  }
  draw_panel(kWholeSidePanel);
  reset_panel_buttons();
}

// A click on a selected member shows its strip, or hides it when shown.
void toggle_member_strip(int32_t member) {
  if (strip_character == character_number(member)) {
    strip_character = remembered_strip_character = 0;
  } else {
    show_member(member);
    draw_inventory_strip(character_number(member), 0);
  }
}

}  // namespace

void click_portrait(int32_t position) {
  const int32_t member = party_member_at(position);
  if (member == kNoCharacter) return;
  leave_shovel_mode();
  if (hand_holds_item()) {
    give_held_item(member);
    return;
  }
  if (!is_alive(characters[static_cast<size_t>(member)])) return;
  switch (open_panel) {
    case PANEL_MAP:
    case PANEL_JOURNAL:
    case PANEL_DIALOGUE: return;
    case PANEL_TRADE:
      // The member already trading keeps trading, and the partner cannot
      // trade with itself (its goods would be on both sides): nothing changes.
      if (character_number(member) != selected_character && member != interlocutor) switch_trading_member(member);
      return;
    case PANEL_CHARACTER: show_member_sheet(member); return;
    default: break;
  }
  if (is_character_selected(member) == 0) {
    select_member(member);
  } else {
    toggle_member_strip(member);
  }
}

}  // namespace orveld

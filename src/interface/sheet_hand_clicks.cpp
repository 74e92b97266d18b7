#include <algorithm>
#include <iterator>

#include "economy/economy_tables.h"
#include "economy/hand.h"
#include "economy/item_record.h"
#include "economy/items.h"
#include "economy/potions.h"
#include "interface/panel_buttons.h"
#include "interface/held_item.h"
#include "interface/item_clicks.h"
#include "interface/left_click_parts.h"
#include "interface/message_line.h"
#include "interface/mouse_targets.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

inline constexpr int32_t kAxeSlot = 0;
inline constexpr int32_t kBladeSlot = 2;

// With an empty hand the weapon hand takes the axe when there is one and it
// is in use or no blade is there; a held item goes by its class.
int32_t weapon_hand_slot() {
  if (hand_holds_item()) {
    return items[checked_item_number(held_item)].item_class == ITEM_AXE ? kAxeSlot : kBladeSlot;
  }
  const int32_t shown = selected_character_index();
  if (shown == kNoCharacter) return kBladeSlot;
  const CharacterRecord& c = characters[static_cast<size_t>(shown)];
  const bool axe_first = c.weapon_slot == kAxeSlot || c.equipment[kBladeSlot] == 0;
  return c.equipment[kAxeSlot] != 0 && axe_first ? kAxeSlot : kBladeSlot;
}

// A held potion or special item used on the item in the hand slot.
bool use_held_item_on_hand_slot() {
  if (cursor_mode == CURSOR_POTION)
    return use_potion(held_item_source, hand_slot_item, held_item) != 0;
  if (cursor_mode == CURSOR_OTHER_ITEM)
    return use_quest_item(held_item_source, hand_slot_item, held_item) != 0;
  return false;
}

// A special item that stays after its use goes into its owner's backpack;
// when that is full (the duplicator's copy) the item is still held.
bool copy_left_without_room() {
  if (is_item_free(items[checked_item_number(held_item)])) return false;
  if (held_item_source < 0 || held_item_source >= kCharacterCount) return true;
  const auto backpack = backpack_items(characters[static_cast<size_t>(held_item_source)]);
  return std::ranges::find(backpack, held_item) == backpack.end();
}

}  // namespace

void click_weapon_hand() {
  leave_shovel_mode();
  click_equipment_slot(weapon_hand_slot());
}

void click_hand_slot() {
  leave_shovel_mode();
  if (hand_slot_item == 0 || !hand_holds_item()) {
    undo_last_item_move();
  } else if (const bool special = cursor_mode == CURSOR_OTHER_ITEM; use_held_item_on_hand_slot()) {
    cursor_mode = CURSOR_NORMAL;
    if (special && copy_left_without_room()) set_cursor_mode_for_item(held_item);
  } else {
    draw_message_line(message_text(MSG_ITEM_NOT_USABLE));
    return_held_item(1);
  }
}

}  // namespace orveld

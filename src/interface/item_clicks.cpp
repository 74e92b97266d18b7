#include "interface/item_clicks.h"

#include "economy/economy_tables.h"
#include "economy/equipping.h"
#include "economy/hand.h"
#include "economy/item_moves.h"
#include "economy/potions.h"
#include "economy/quest_item_effects.h"
#include "interface/held_item.h"
#include "interface/message_line.h"
#include "interface/panel_buttons.h"
#include "interface/panels.h"
#include "interface/side_panel.h"
#include "services/sound_effects.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

constexpr int32_t kSheetPanel = panel_drawing_number(PANEL_CHARACTER);

// The message of the books, the scrolls and the letter, by the item's kind.
MessageText quest_item_message_row(int32_t kind) {
  switch (kind) {
    case 1: return MSG_HEALER_BOOK;
    case 2: return MSG_BUILDER_BOOK;
    case 3: return MSG_SMITH_BOOK;
    case 4: return MSG_TRADE_BOOK;
    case 5: return MSG_LORE_BOOK;
    default: return MSG_BIRCH_LETTER;
  }
}

bool is_equipment_click(int32_t slot) {
  return (slot >= 0 && slot < kEquipmentSlots) || slot == kQuiverSlot;
}

bool is_jewellery_click(int32_t slot) {
  return slot >= kFirstJewellerySlot && slot < kFirstJewellerySlot + kJewellerySlots;
}

// The item in a slot as the clicks number them (equipment, quiver, jewellery).
uint16_t item_in_slot(const CharacterRecord& character, int32_t slot) {
  if (slot == kQuiverSlot) return character.quiver;
  if (is_jewellery_click(slot)) return character.jewellery[slot - kFirstJewellerySlot];
  return character.equipment[slot];
}

// An empty hand takes the slot's item; an empty slot gives it nothing to hold.
void take_slot_item(int32_t character, int32_t slot, int32_t list_length) {
  const uint16_t item = item_in_slot(characters[character], slot);
  if (item == 0) return;
  set_cursor_mode_for_item(item);
  take_item_from_list(character, list_length, item);
}

// Puts the held item on when it fits; otherwise it goes back (1 when worn).
// The slot's old item must find room in the backpack: when it cannot, the
// held item goes back instead of the old one being lost.
bool wear_held_item(CharacterRecord& character, int32_t slot, SlotFit fit, bool tell_unusable) {
  if (fit == SlotFit::FITS && wear_item(character, slot, held_item) == 1) {
    cursor_mode = CURSOR_NORMAL;
    return true;
  }
  if (fit == SlotFit::FITS) {
    draw_message_line(message_text(MSG_BACKPACK_FULL));
  } else if (fit == SlotFit::UNUSABLE && tell_unusable) {
    draw_message_line(message_text(MSG_ITEM_NOT_USABLE));
  }
  return_held_item(1);
  return false;
}

// The list of the character that holds `item`, the quiver first; 0 when none
// does (the item has left the character since it was laid in the hand slot).
int32_t list_holding(const CharacterRecord& character, uint16_t item) {
  if (character.quiver == item) return LIST_QUIVER;
  // By index: a packed record's arrays may lie at odd addresses.
  for (int i = 0; i < kEquipmentSlots; ++i) {
    if (character.equipment[i] == item) return LIST_EQUIPMENT;
  }
  for (int i = 0; i < kJewellerySlots; ++i) {
    if (character.jewellery[i] == item) return LIST_JEWELLERY;
  }
  for (int i = 0; i < kBackpackSlots; ++i) {
    if (character.backpack[i] == item) return LIST_BACKPACK;
  }
  return 0;
}

void draw_sheet_and_strip() {
  draw_panel(kSheetPanel);
  draw_inventory_strip(selected_character, 0);
}

}  // namespace

int32_t click_equipment_slot(int32_t slot) {
  const int32_t shown = selected_character_index();
  if (shown == kNoCharacter || !is_equipment_click(slot)) return 0;
  CharacterRecord& character = characters[shown];
  leave_shovel_mode();
  if (!hand_holds_item()) {
    take_slot_item(shown, slot, slot == kQuiverSlot ? LIST_QUIVER : LIST_EQUIPMENT);
  } else if (!wear_held_item(character, slot, fit_equipment_slot(character, slot, held_item),
                             true)) {
    return 0;
  }
  const bool armour = slot >= ITEM_BODY_ARMOUR && slot <= ITEM_SHIELD;
  play_sound_effect(armour ? SOUND_EQUIP : SOUND_SLOT, 0, 0, 0);
  if (open_panel == PANEL_CHARACTER) draw_panel(kSheetPanel);
  draw_inventory_strip(selected_character, 0);
  return 1;
}

int32_t click_accessory_slot(int32_t slot) {
  const int32_t shown = selected_character_index();
  if (shown == kNoCharacter || !is_jewellery_click(slot)) return 0;
  CharacterRecord& character = characters[shown];
  leave_shovel_mode();
  if (!hand_holds_item()) {
    take_slot_item(shown, slot, LIST_JEWELLERY);
  } else if (!wear_held_item(character, slot, fit_jewellery_slot(character, slot, held_item),
                             false)) {
    return 0;
  }
  play_sound_effect(SOUND_ACCESSORY_SLOT, 0, 0, 0);
  draw_sheet_and_strip();
  return 1;
}

int32_t undo_last_item_move() {
  const int32_t shown = selected_character_index();
  if (shown == kNoCharacter) return 0;
  leave_shovel_mode();
  if (!hand_holds_item()) {
    if (hand_slot_item == 0) return 0;
    if (const int32_t list = list_holding(characters[shown], hand_slot_item); list != 0) {
      set_cursor_mode_for_item(hand_slot_item);
      take_item_from_list(shown, list, hand_slot_item);
    }
    hand_slot_item = 0;
  } else if (return_item_to_list() == 1) {
    cursor_mode = CURSOR_NORMAL;
    hand_slot_item = held_item;
  }
  draw_sheet_and_strip();
  play_sound_effect(SOUND_CLICK, 0, 0, 0);
  return 1;
}

int32_t use_quest_item(int32_t character, uint16_t other_item, uint16_t item) {
  const int32_t used = apply_quest_item(character, other_item, item);
  if (quest_item_message >= 0) draw_message_line(message_text(quest_item_message_row(quest_item_message)));
  if (quest_item_opens_travel_map) draw_panel(panel_drawing_number(PANEL_MAP));
  return used;
}

int32_t use_held_item_on(int32_t character) {
  leave_shovel_mode();
  const ItemRecord& item = items[checked_item_number(held_item)];
  int32_t used = 0;
  if (cursor_mode == CURSOR_POTION) {
    used = use_potion(character, 0, held_item);
  } else if (cursor_mode == CURSOR_OTHER_ITEM && item.item_class == ITEM_SPECIAL) {
    used = use_quest_item(character, 0, held_item);
  }
  if (used == 0) {
    draw_message_line(message_text(MSG_ITEM_NOT_USABLE));
    return_held_item(1);
    return 0;
  }
  cursor_mode = CURSOR_NORMAL;
  // What the use left (a special item not used up, the potion's empty jar)
  // goes back where it came from; with no room there it stays in the hand.
  if (!is_item_free(item) && return_item_to_list() == 0) set_cursor_mode_for_item(held_item);
  return 1;
}

}  // namespace orveld

/*
 * Keeps the game's single hand: the cursor mode, the held item and the list it came from, undo
 * copies of that character's lists, and the hand slot's item. set_cursor_mode_for_item sets the
 * mode from the held item's class. reset_hand empties every field, and the registry entry at the
 * end uses it for resets and feeds every field to the state digest.
 */
#include "economy/hand.h"

#include "common/state_registry.h"
#include "economy/economy_tables.h"

namespace orveld {

int32_t cursor_mode = CURSOR_NORMAL;
uint16_t held_item = 0;
int32_t held_item_source = 0;
int32_t held_item_source_len = 0;
std::array<uint16_t, kEquipmentSlots> undo_equipment{};
std::array<uint16_t, kBackpackSlots> undo_backpack{};
std::array<uint16_t, kJewellerySlots> undo_accessories{};
uint16_t hand_slot_item = 0;

void set_cursor_mode_for_item(uint16_t item) {
  // The item number goes through checked_item_number before indexing, so a number it rejects
  // (returning 0) reads record 0's class instead of reading past the table.
  switch (items[checked_item_number(item)].item_class) {
    case ITEM_AXE:
    case ITEM_BLADE:
      cursor_mode = CURSOR_WEAPON;
      break;
    case ITEM_BOW:
    case ITEM_ARROWS:
      cursor_mode = CURSOR_BOW;
      break;
    case ITEM_BODY_ARMOUR:
    case ITEM_HELMET:
    case ITEM_SHIELD:
      cursor_mode = CURSOR_ARMOUR;
      break;
    case ITEM_ALCHEMY:
      cursor_mode = CURSOR_POTION;
      break;
    default:
      cursor_mode = CURSOR_OTHER_ITEM;
      break;
  }
}

void reset_hand() {
  cursor_mode = CURSOR_NORMAL;
  held_item = 0;
  held_item_source = held_item_source_len = 0;
  undo_equipment.fill(0);
  undo_backpack.fill(0);
  undo_accessories.fill(0);
  hand_slot_item = 0;
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(cursor_mode, held_item, held_item_source, held_item_source_len, undo_equipment,
            undo_backpack, undo_accessories, hand_slot_item);
}

const StateEntry kState{"hand", reset_hand, digest_state};

}  // namespace

}  // namespace orveld

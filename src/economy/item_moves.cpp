/*
 * Moves an item between one of a character's lists and the hand. take_item_from_list stores the
 * owner, the list kind and the item in the shared held_item globals and copies the list into an
 * undo array. return_item_to_list later reads those same globals and copies to put the item back,
 * falling back to the backpack. It therefore relies on the most recent take having set them.
 * is_slot_holding_other_item is a separate bounds-checked test on a backpack-sized list.
 */
#include "economy/item_moves.h"

#include "economy/equipping.h"
#include "economy/exchange.h"
#include "economy/hand.h"
#include "world/character_items.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

/// The slot of a copied list that held the item; -1 when none did.
template <size_t N>
int slot_in_copy(const std::array<uint16_t, N>& copy, uint16_t item) {
  for (size_t i = 0; i < N; ++i) {
    // The first match wins, so a list that holds the same number twice gives the lower slot.
    if (copy[i] == item) return static_cast<int>(i);
  }
  return -1;
}

bool is_character_index(int32_t character) { return character >= 0 && character < kCharacterCount; }

}  // namespace

void take_item_from_list(int32_t character, int32_t list_length, uint16_t item) {
  if (!is_character_index(character)) return;
  // These are set before the switch, so a list length that matches no case still leaves the item
  // in the hand with that length as its source.
  held_item_source = character;
  held_item_source_len = list_length;
  held_item = item;
  CharacterRecord& c = characters[static_cast<size_t>(character)];
  // By index: a packed record's arrays may lie at odd addresses.
  switch (list_length) {
    case LIST_EQUIPMENT:
      // The copy is taken before any slot is cleared, so it still shows where the item sat;
      // return_item_to_list looks for the item's slot in this copy.
      for (int i = 0; i < kEquipmentSlots; ++i) undo_equipment[i] = c.equipment[i];
      for (int i = 0; i < kEquipmentSlots; ++i) {
        // Every slot holding the number is cleared, not only the first one.
        if (c.equipment[i] == item) c.equipment[i] = 0;
      }
      break;
    case LIST_JEWELLERY:
      for (int i = 0; i < kJewellerySlots; ++i) undo_accessories[i] = c.jewellery[i];
      for (int i = 0; i < kJewellerySlots; ++i) {
        if (c.jewellery[i] == item) c.jewellery[i] = 0;
      }
      break;
    case LIST_QUIVER:
      c.quiver = 0;
      break;
    case LIST_BACKPACK: {
      // The removal comes first, so the copy made below is the backpack as it is without the item.
      remove_item_from_backpack(c, item);
      int used = 0;
      for (int i = 0; i < kBackpackSlots; ++i) {
        undo_backpack[i] = c.backpack[i];
        // used ends one past the last filled slot. For example, if slots 0 and 3 are filled, used
        // is 4.
        if (c.backpack[i] != 0) used = i + 1;
      }
      // In that example the item is written into copy slot 4. When slot 31 is filled, used is 32
      // and the copy gets no item.
      if (used < kBackpackSlots) undo_backpack[used] = item;
      break;
    }
    default:
      break;
  }
}

int return_item_to_list() {
  if (!is_character_index(held_item_source)) return 0;
  CharacterRecord& c = characters[static_cast<size_t>(held_item_source)];
  // A fallen owner's things lie at its feet, and its lists go with the corpse.
  if (!is_alive(c)) return 0;
  const uint16_t item = held_item;
  int slot = -1;
  switch (held_item_source_len) {
    case LIST_EQUIPMENT: {
      const int i = slot_in_copy(undo_equipment, item);
      // Only the item's own former slot is used, and only while it is still empty; an item placed
      // there meanwhile keeps the slot.
      if (i >= 0 && c.equipment[i] == 0) slot = i;
      break;
    }
    case LIST_JEWELLERY: {
      const int i = slot_in_copy(undo_accessories, item);
      // The offset lets the single slot value tell jewellery from equipment in the tests below.
      if (i >= 0 && c.jewellery[i] == 0) slot = kFirstJewellerySlot + i;
      break;
    }
    case LIST_QUIVER:
      if (c.quiver == 0) slot = kQuiverSlot;
      break;
    default:
      break;
  }
  if (slot == kQuiverSlot) {
    c.quiver = item;
  } else if (slot >= kFirstJewellerySlot) {
    c.jewellery[slot - kFirstJewellerySlot] = item;
  } else if (slot >= 0) {
    c.equipment[slot] = item;
  } else {
    // slot is still -1 for a backpack source or a taken home slot; the insert's result is passed
    // on as it is.
    return insert_into_backpack_and_trade_goods(c, item);
  }
  return 1;
}

int is_slot_holding_other_item(const std::array<uint16_t, kBackpackSlots>& list, int first,
                               int offset, uint16_t hand_slot_item) {
  const int slot = first + offset;
  // A negative offset or a slot past the end gives 0; for example, first 30 and offset 2 give slot
  // 32, which is outside the 32 slots.
  if (slot < 0 || slot >= kBackpackSlots) return 0;
  const uint16_t item = list[static_cast<size_t>(slot)];
  // Both an empty slot and the hand slot's own item give 0.
  return item != 0 && item != hand_slot_item ? 1 : 0;
}

}  // namespace orveld

#pragma once
// Taking an item out of one of a character's lists into the hand, with the
// copy of the list that puts it back.

#include <array>
#include <cstdint>

#include "world/character_record.h"

namespace orveld {

/// The lists an item is taken from, by their length.
enum ItemListLength : int32_t {
  LIST_QUIVER = 1,
  LIST_JEWELLERY = kJewellerySlots,
  LIST_EQUIPMENT = kEquipmentSlots,
  LIST_BACKPACK = kBackpackSlots,
};

/// Takes `item` out of a list of character `character` (an index) into the
/// hand: `held_item`, where it came from, and the undo copy of that list.
/// The equipment and jewellery copies are the lists before the removal; the
/// backpack copy is the backpack after it, with the item after its last used
/// slot. The caller sets `cursor_mode`. A character outside the table leaves
/// the hand as it was.
void take_item_from_list(int32_t character, int32_t list_length, uint16_t item);

/// Puts the held item back into its owner's lists: into the slot it came
/// from when that is still empty, else to the front of the backpack. Items
/// that reached the lists while it was held stay where they are. 0, changing
/// nothing, when neither has room, the owner fell meanwhile or lies outside
/// the table; `cursor_mode` is left to the caller.
int return_item_to_list();

/// 1 when slot first + offset lies inside a 32-slot list and holds an item
/// other than the one lying in the sheet's hand slot; the strip and trade
/// lists scroll on by one only then. 0 otherwise.
int is_slot_holding_other_item(const std::array<uint16_t, kBackpackSlots>& list, int first,
                               int offset, uint16_t hand_slot_item);

}  // namespace orveld

#pragma once
// Clicks on the character sheet's item slots: equipping, the jewellery, the
// hand slot, and using a held item on a character.

#include <cstdint>

namespace orveld {

/// A click on equipment slot 0..5 or the quiver (12) of the shown character.
int32_t click_equipment_slot(int32_t slot);
/// A click on jewellery slot 14..18.
int32_t click_accessory_slot(int32_t slot);
/// A click on the sheet's hand slot.
int32_t undo_last_item_move();
/// Uses a held potion or special item on a character.
int32_t use_held_item_on(int32_t character);

}  // namespace orveld

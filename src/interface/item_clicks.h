#pragma once
// Clicks on the character sheet's item slots: equipping, the jewellery, the
// hand slot, and using a held item on a character.

#include <cstdint>

namespace orveld {

/// A click on equipment slot 0..5 or the quiver (12) of the shown character
/// (`selected_character`): an empty hand takes the slot's item, a held item
/// is put on when it fits (the old one going to the backpack), else it goes
/// back. 1 when the click took or put an item, 0 when it was refused.
int32_t click_equipment_slot(int32_t slot);
/// The same for jewellery slots 14..18 (the necklace, two bracelets, two
/// rings); creatures may wear jewels, and a refusal shows no message.
int32_t click_accessory_slot(int32_t slot);
/// A click on the sheet's hand slot: an empty hand takes the item lying
/// there, a held item goes back to its list and lies in the hand slot.
int32_t undo_last_item_move();
/// Uses a held potion or special item on a character (an index): 1 when it
/// took effect (what is left of the item goes back to its list), else the
/// message that it cannot be used, the item goes back and 0.
int32_t use_held_item_on(int32_t character);
/// Uses a special item (`apply_quest_item`) and serves what the use asks
/// of the interface: the item's message in the bar, the travel map opened.
int32_t use_quest_item(int32_t character, uint16_t other_item, uint16_t item);

}  // namespace orveld

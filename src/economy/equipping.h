#pragma once
// Equipping: the rules that move an item between a character's backpack and
// its equipment, jewellery and quiver, for the character itself and for the
// player's clicks.

#include <cstdint>

#include "world/character_record.h"

namespace orveld {

/// Takes the first backpack slot holding `item` out and closes the gap;
/// slot 31 becomes empty. Nothing happens when the item is not there.
void remove_item_from_backpack(CharacterRecord& character, uint16_t item);

/// 1 at once when equipment slot `slot` is used; otherwise the first backpack
/// item of that class the character can use moves into the slot (1), or
/// there is none (0).
int equip_first_usable_item(CharacterRecord& character, int slot);

/// With an empty quiver the first usable arrows of the backpack move into
/// it, out of the backpack: a stack is never held twice.
void fill_empty_quiver(CharacterRecord& character);

/// The combat mode the character's weapons allow: shooting with a bow and
/// arrows, else the axe slot, else the blade slot (or bare hands).
uint8_t choose_weapon_slot(const CharacterRecord& character);

/// The quiver, as a slot number of the clicks beside equipment slots 0 to 5.
inline constexpr int kQuiverSlot = 12;
/// The jewellery slots as the clicks number them: 14 the necklace, 15 and 16
/// the bracelets, 17 and 18 the rings.
inline constexpr int kFirstJewellerySlot = 14;

/// Why an item may not go into a slot.
enum class SlotFit { FITS, WRONG_SLOT, UNUSABLE };

/// Whether the character may wear `item` in equipment slot 0 to 5 or the
/// quiver: creatures wear nothing, the class must be the slot's, and the
/// character must be able to use it.
SlotFit fit_equipment_slot(CharacterRecord& character, int slot, uint16_t item);
/// The same for jewellery slots 14 to 18; creatures may wear jewels.
SlotFit fit_jewellery_slot(CharacterRecord& character, int slot, uint16_t item);

/// Puts `item` into an equipment slot (0 to 5, or kQuiverSlot) or a
/// jewellery slot (14 to 18); the slot's old item goes to the front of the
/// backpack, and the effective values are worked out again. 0, changing
/// nothing, when the old item finds no room in the backpack: it is never
/// lost.
int wear_item(CharacterRecord& character, int slot, uint16_t item);

}  // namespace orveld

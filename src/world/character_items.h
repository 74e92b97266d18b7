#pragma once
// Two operations on the item slots of a character: freeing everything it
// carries, and putting an item at the front of its backpack.

#include <cstdint>

#include "world/character_record.h"

namespace orveld {

/// Marks every item the character carries free in `items`. The slots keep
/// their numbers: the caller discards or overwrites the record. Numbers
/// beyond the item table are passed over.
void free_character_items(const CharacterRecord& character);

/// Puts `item` into backpack slot 0, moving every other slot up by one;
/// 1. 0, changing nothing, when the last slot holds an item (with the
/// backpack packed, when all 32 do), so that no item is pushed out.
int32_t insert_item_into_backpack(CharacterRecord& character, uint16_t item);

/// One arrow leaves the quiver; an emptied quiver's item record is freed.
void spend_arrow(CharacterRecord& character);

/// Puts on what the character (an index) can use from its backpack before a
/// fight: arrows into an empty quiver, then the first usable item for each
/// empty equipment slot; then picks the combat mode. Counts as one costly
/// search of the world step. Returns the character.
int32_t auto_equip_character(int32_t character);

}  // namespace orveld

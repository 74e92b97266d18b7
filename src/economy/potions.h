#pragma once
// Potions and recipes.

#include <cstdint>

#include "economy/item_record.h"
#include "world/character_record.h"

namespace orveld {

/// Uses a potion (item) on a character, or with a target item of class 9
/// mixes the two: 1 when it took effect, else 0, changing nothing. A used
/// potion becomes an empty jar; with a target item what is left of it goes
/// into the character's backpack, so with no room there a use that would
/// leave something is refused.
int32_t use_potion(int32_t character, uint16_t target_item, uint16_t potion);

/// Mixes the ingredient into the target by the recipe table, as `mixer`
/// brews it. Either record may lie outside `items` (the healer's jar).
void apply_alchemy_recipe(CharacterRecord& mixer, ItemRecord& target, ItemRecord& ingredient);

}  // namespace orveld

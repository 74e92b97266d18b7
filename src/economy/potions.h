#pragma once
// Potions and recipes.

#include <cstdint>

namespace orveld {

/// Uses a potion (item) on a character, or with a target item of class 9
/// mixes the two: 1 when it took effect, else 0.
int32_t use_potion(int32_t character, uint16_t target_item, uint16_t potion);

}  // namespace orveld

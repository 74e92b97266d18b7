#pragma once
// What a character carries: the weight of its items and how much it may
// carry before it must leave something behind.

#include <cstdint>

#include "world/character_record.h"

namespace orveld {

/// Grams of everything the character carries: equipment, jewellery, backpack
/// and quiver. Arrows count per arrow; a special item of negative weight
/// lowers the sum. The sum saturates instead of wrapping.
int32_t compute_carried_weight(const CharacterRecord& character);

/// Grams the character may carry: effective endurance x 1000 / 3 + 10000.
int32_t carry_limit(const CharacterRecord& character);

/// Whether the character may take on `extra_grams` more; a load of exactly
/// the limit is allowed.
bool can_carry(const CharacterRecord& character, int32_t extra_grams);

}  // namespace orveld

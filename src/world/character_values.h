#pragma once
// Character values: advancement, experience, charisma rank and the effective
// attributes.

#include <cstdint>

#include "world/character_record.h"

namespace orveld {

/// The party's member limit given by the character's charisma, 1 to 10.
int32_t compute_charisma_rank(const CharacterRecord& character);

}  // namespace orveld

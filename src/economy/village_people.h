#pragma once
// Who of a village's group counts for its defence, its building work and
// its surrender.

#include <cstdint>

#include "world/character_record.h"

namespace orveld {

/// Body sets 0 to 2 are the three peoples; higher sets are creatures.
inline constexpr uint8_t kPeopleBodySets = 3;

/// A living person of the village: a defender.
constexpr bool is_defender(const CharacterRecord& c) { return is_alive(c) && c.body_set < kPeopleBodySets; }

}  // namespace orveld

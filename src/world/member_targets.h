#pragma once
// The two ways a party member gets a melee target: the nearest foe, or an
// adjacent attacker.

#include <cstdint>

#include "world/character_record.h"

namespace orveld {

/// Keeps a living melee target or finds the nearest member of the nearest
/// hostile group; 1 with a target (the destination is its cell), else 0.
int32_t choose_member_target(int32_t character);

/// Strikes back at a neighbour of another group that is chasing the
/// character: the attacker's number, or 0 when there is none.
int32_t retaliate_adjacent_attacker(int32_t character);

}  // namespace orveld

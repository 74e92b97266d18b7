#pragma once
// What an arrow does where it strikes: the damage it carries, the hit on a
// character with its kill and its rewards, and the hit on a village building.

#include <cstdint>

#include "world/combat_rules.h"
#include "world/missile_record.h"

namespace orveld {

/// The arrow's damage against the target (an index); sets hit_poison_dose.
int32_t compute_missile_damage(int32_t target, const MissileRecord& m);

/// Applies an arrow's damage to the target (an index): the agility roll to
/// evade, then the hit as a blow takes it, without a weapon to wear.
HitResult apply_missile_hit(int32_t target, int32_t damage);

/// The arrow reaches the character `target` (an index) that is not its
/// shooter: alarms, damage, a kill with its rewards and loot, or a recoil.
/// False when the target is dying and the arrow flies on.
bool strike_character(const MissileRecord& m, int32_t target);

/// The arrow struck the pixels of map object `object` (an index) in the
/// current village: a building of the village may start decaying, and the
/// village turns hostile and alarms its group.
void strike_building(int32_t object);

}  // namespace orveld

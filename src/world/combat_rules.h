#pragma once
// The blows of melee combat: the roll of a blow and what it does to the
// target (evasion, lost hit points, the recoil threshold, poison, and the
// wear of armour and weapon). The numbers the roll rests on (armour, damage,
// hit chance) are the character values.

#include <cstdint>

namespace orveld {

/// What a blow or an arrow did.
enum HitResult : int32_t {
  HIT_EVADED = -2,       // nothing happened
  HIT_LIGHT_WOUND = -1,  // hit points lost, no recoil
  HIT_WOUNDED = 0,       // hit points lost, the target recoils
  HIT_KILLED = 1,        // the target is to die
};

/// The damage of a blow by `attacker` (index) at `target` (index); 0 for a miss.
int32_t roll_melee_hit(int32_t target, int32_t attacker);

/// Applies a blow's damage. The caller carries out the consequences: on
/// HIT_KILLED it sets the target's hit points to 0 and starts its death, on
/// HIT_WOUNDED it starts the recoil.
HitResult apply_melee_hit(int32_t target, int32_t attacker, int32_t damage);

}  // namespace orveld

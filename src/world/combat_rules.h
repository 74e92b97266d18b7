#pragma once
// The blows of melee combat: the roll of a blow and what it does to the
// target (evasion, lost hit points, the recoil threshold, poison, and the
// wear of armour and weapon), and what a kill pays the killer. The numbers
// the roll rests on (armour, damage, hit chance) are the character values.

#include <array>
#include <cstdint>

#include "economy/village_record.h"
#include "world/character_record.h"

namespace orveld {

/// What a blow or an arrow did.
enum HitResult : int32_t {
  HIT_EVADED = -2,       // nothing happened
  HIT_LIGHT_WOUND = -1,  // hit points lost, no recoil
  HIT_WOUNDED = 0,       // hit points lost, the target recoils
  HIT_KILLED = 1,        // the target is to die
};

/// Hit points a blow must take for the target to recoil.
inline constexpr int32_t kRecoilDamage = 48;

/// [target facing][attacker facing]: 1 where the two face each other, so
/// that the target sees the blow coming and may step aside.
extern const std::array<std::array<uint8_t, 8>, 8> evasion_table;

/// The damage of a blow by `attacker` (index) at `target` (index); 0 for a miss.
int32_t roll_melee_hit(int32_t target, int32_t attacker);

/// Applies a blow's damage. The caller carries out the consequences: on
/// HIT_KILLED it sets the target's hit points to 0 and starts its death, on
/// HIT_WOUNDED it starts the recoil.
HitResult apply_melee_hit(int32_t target, int32_t attacker, int32_t damage);

/// Steps of a hit that get past evasion, shared by blows and arrows: the
/// armour takes its part of the damage, the target loses hit points (all of
/// them on HIT_KILLED, which the caller takes), takes the poison and wears
/// its armour. The attacker's weapon is not touched.
HitResult take_hit(int32_t target, int32_t damage);

/// What a kill was made with: the skill it trains.
enum class KillWeapon : uint8_t { BLOW, ARROW };

/// Pays the killer for a kill: a quarter of the victim's fighting strength
/// (taken when it fell) as experience, the whole of it as melee skill for a
/// blow or bow skill for an arrow.
void reward_kill(CharacterRecord& killer, int32_t victim_strength, KillWeapon weapon);

/// The victim (an index) loses its hit points and orders and starts to die.
/// Answers its fighting strength, taken before its death started.
int32_t strike_down(int32_t victim);

/// A blow has killed: the killer lets go of its target, the victim loses its
/// hit points and orders and starts to die, and the killer is paid. Answers
/// the victim's fighting strength, taken before its death started.
int32_t kill_by_blow(int32_t killer, int32_t victim);

/// Village flags a struck villager or building sets: the village turns hostile.
inline constexpr uint8_t kVillageAttacked = VILLAGE_HOSTILE | VILLAGE_FOREIGN | VILLAGE_INDEPENDENT;

/// The village of the current map was attacked: it turns hostile, foreign
/// and independent. A map without a village has nothing to mark.
void mark_village_attacked();

/// A hit alarms the struck character's (an index) group; striking a villager
/// turns the village hostile first. A group byte past the table names no
/// group: nothing is alarmed.
void alarm_struck_group(int32_t victim);

}  // namespace orveld

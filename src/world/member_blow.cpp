/*
 * Lands a party member's melee blow on a target. A kill drops the target's loot and stops the
 * attacker; an evasion plays a sound and a wound sets a recoil action.
 */
#include "world/member_blow.h"

#include "economy/ground_piles.h"
#include "services/sound_effects.h"
#include "world/character_actions.h"
#include "world/character_values.h"
#include "world/combat_rules.h"
#include "world/party.h"
#include "world/positional_sound.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

// Each unarmed action sits at a fixed offset from its armed counterpart.
int32_t armed_or_not(const CharacterRecord& c, int32_t armed_action) {
  return (c.flags & ARMED) ? armed_action : armed_action + kUnarmedActionOffset;
}

}  // namespace

void kill_with_loot(int32_t character, int32_t target) {
  const int32_t strength = kill_by_blow(character, target);
  CharacterRecord& x = characters[character];
  // The close-in order ends once the target is dead.
  x.orders &= static_cast<uint8_t>(~ORDER_CLOSE_IN);
  drop_character_loot(target, strength, x.level);
}

// Returns 1 only when the blow kills; a miss, evasion or wound returns 0.
int32_t land_member_blow(int32_t character, int32_t target) {
  const int32_t damage = roll_melee_hit(target, character);
  // A roll of zero damage is a miss and changes nothing.
  if (damage == 0) return 0;
  const HitResult r = apply_melee_hit(target, character, damage);
  CharacterRecord& t = characters[target];
  if (r == HIT_KILLED) {
    kill_with_loot(character, target);
    stop_character(character);
    return 1;
  }
  if (r == HIT_EVADED) play_sound_at(SOUND_EVADED, {t.row, t.col});
  if (r == HIT_WOUNDED) set_character_action(target, armed_or_not(t, ACTION_RECOIL));
  // A hit on a member of the hero's own group asks for that member's portrait.
  if (t.group == characters[hero].group) request_portrait(target);
  return 0;
}

}  // namespace orveld

#include "economy/group_upkeep.h"

#include "economy/ground_piles.h"
#include "world/character_actions.h"
#include "world/character_values.h"
#include "world/monster_targets.h"
#include "world/party.h"
#include "world/party_members.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

// Poison does not wear off here; it takes its hit points at every upkeep.
// A member that dies of it on another map keeps its action and is only left
// with no hit points.
void take_poison(int32_t character) {
  CharacterRecord& c = characters[character];
  if (c.poison == 0) return;
  c.hit_points = static_cast<int16_t>(c.hit_points - c.poison);
  compute_effective_attributes(c);
  if (c.group == party_group) request_portrait(character);
  if (c.hit_points > 0) return;
  c.orders = 0;
  c.hit_points = 0;
  if (!group_on_current_map(c.group)) return;
  set_character_action(character, (c.flags & ARMED) ? ACTION_DIE : ACTION_DIE_UNARMED);
  drop_character_loot(character, 0, characters[hero].level);
}

// The end of a timed effect gives the saved bases back.
void count_down_effect(int32_t character) {
  CharacterRecord& c = characters[character];
  if (c.effect_timer == 0 || --c.effect_timer != 0) return;
  c.timed_hit_bonus = 0;
  c.agility_base = c.saved_bases[0];
  c.charisma_base = c.saved_bases[1];
  c.strength_base = c.saved_bases[2];
  c.endurance_base = c.saved_bases[3];
  if (c.group != party_group) return;
  request_portrait(character);
  developed_characters.set(static_cast<size_t>(character));
}

}  // namespace

void update_member_upkeep(int32_t character) {
  if (character < 0 || character >= kCharacterCount || !is_alive(characters[character])) return;
  take_poison(character);
  count_down_effect(character);
}

void update_monster_group_upkeep(int32_t group) {
  GroupRecord* record = group_record(group);
  if (record == nullptr) return;
  GroupRecord& g = *record;
  if (is_growing_kind(g.kind)) {
    const GroupKindGrowth growth = group_kind_growth[g.kind - kFirstGrowingKind];
    if (g.target_size < g.capacity && --g.growth_timer < 0) {
      ++g.target_size;
      g.growth_timer = static_cast<int16_t>(g.growth_timer + growth.growth_period);
    }
    // Wraps as the stored 32-bit field would.
    if (g.target_size > g.member_count)
      g.reinforcement_credit = static_cast<int32_t>(static_cast<uint32_t>(g.reinforcement_credit) - 1u);
  }
  const CharacterRange members = group_members(group);
  for (int32_t i = members.first; i < members.end; ++i) update_member_upkeep(i);
}

}  // namespace orveld

#include "world/combat_rules.h"

#include <algorithm>

#include "common/random.h"
#include "common/saturate.h"
#include "economy/economy_tables.h"
#include "economy/items.h"
#include "world/character_actions.h"
#include "world/character_values.h"
#include "world/monster_ai.h"
#include "world/monster_targets.h"
#include "world/world_tables.h"

namespace orveld {

// 1 exactly where (attacker facing - target facing) mod 8 is 3, 4 or 5.
constexpr std::array<std::array<uint8_t, 8>, 8> evasion_table = {{
    //  W  NW  N  NE  E  SE  S  SW   attacker
    {0, 0, 0, 1, 1, 1, 0, 0},  // target W
    {0, 0, 0, 0, 1, 1, 1, 0},  // NW
    {0, 0, 0, 0, 0, 1, 1, 1},  // N
    {1, 0, 0, 0, 0, 0, 1, 1},  // NE
    {1, 1, 0, 0, 0, 0, 0, 1},  // E
    {1, 1, 1, 0, 0, 0, 0, 0},  // SE
    {0, 1, 1, 1, 0, 0, 0, 0},  // S
    {0, 0, 1, 1, 1, 0, 0, 0},  // SW
}};

namespace {

bool is_character_index(int32_t index) { return index >= 0 && index < kCharacterCount; }

/// Whether the target faces the attacker; a facing from the data outside
/// the eight directions faces nobody.
bool faces_attacker(const CharacterRecord& target, const CharacterRecord& attacker) {
  const int t = target.facing;
  const int a = attacker.facing;
  if (t < 0 || t > 7 || a < 0 || a > 7) return false;
  return evasion_table[t][a] == 1;
}

/// Frees the item `number` in an equipment slot once its wear is used up.
void drop_if_worn_out(CharacterRecord& c, int slot, uint16_t number) {
  if (items[number].wear > 0) return;
  free_item(items[number]);
  c.equipment[slot] = 0;
}

/// Each armour piece wears by its value, scaled by how hard the blow was
/// against the whole armour.
void wear_armour(CharacterRecord& target, float factor) {
  for (int slot = ITEM_BODY_ARMOUR; slot <= ITEM_SHIELD; ++slot) {
    const uint16_t number = checked_item_number(target.equipment[slot]);
    if (number == 0) continue;
    ItemRecord& piece = items[number];
    piece.wear = static_cast<float>(piece.wear - equipment_value(number) * 0.001 * factor);
    drop_if_worn_out(target, slot, number);
  }
}

/// The weapon gives up one dose of its poison and wears by the damage dealt.
void wear_weapon(CharacterRecord& attacker, int32_t damage) {
  const uint16_t number = wielded_weapon(attacker);
  if (number == 0) return;
  ItemRecord& weapon = items[number];
  if (weapon.poison != 0) --weapon.poison;
  weapon.wear = static_cast<float>(weapon.wear - damage * 0.00025);
  drop_if_worn_out(attacker, attacker.weapon_slot, number);
}

}  // namespace

int32_t roll_melee_hit(int32_t target, int32_t attacker) {
  if (!is_character_index(target) || !is_character_index(attacker)) return 0;
  CharacterRecord& a = characters[attacker];
  const int32_t roll = random_next() % 101;
  if (roll > compute_hit_chance(a, 0)) return 0;
  return compute_melee_damage(a, characters[target].kind);
}

HitResult take_hit(int32_t target, int32_t damage) {
  CharacterRecord& t = characters[target];
  const int32_t armour = compute_armour(t);
  // The part of the blow that gets through the armour is kept in single
  // precision; the health loss itself is worked in double.
  float through = static_cast<float>(damage * 0.7 - armour);
  if (through < 0) through = 0;
  const int32_t loss = truncate_to_int(16 * ((damage * 0.3 + through) / t.endurance + 1));

  HitResult result = HIT_KILLED;  // the caller takes the last hit points
  if (t.hit_points > loss) {
    t.hit_points = static_cast<int16_t>(t.hit_points - loss);
    compute_effective_attributes(t);
    result = loss < kRecoilDamage ? HIT_LIGHT_WOUND : HIT_WOUNDED;
  }

  const float factor =
      armour == 0 ? 1.0f : std::min(static_cast<float>(static_cast<double>(damage) / armour), 1.0f);
  t.poison = static_cast<int16_t>(t.poison + hit_poison_dose);
  wear_armour(t, factor);
  return result;
}

HitResult apply_melee_hit(int32_t target, int32_t attacker, int32_t damage) {
  if (!is_character_index(target) || !is_character_index(attacker)) return HIT_EVADED;
  if (debug_mode && target == hero) return HIT_EVADED;
  CharacterRecord& t = characters[target];
  CharacterRecord& a = characters[attacker];

  compute_effective_attributes(t);
  // The evasion roll is drawn only when the two face each other.
  if (faces_attacker(t, a) && random_next() % 101 <= truncate_to_int(t.agility * 0.5))
    return HIT_EVADED;

  const HitResult result = take_hit(target, damage);
  wear_weapon(a, damage);
  return result;
}

void reward_kill(CharacterRecord& killer, int32_t victim_strength, KillWeapon weapon) {
  add_experience(killer, victim_strength / 4);
  if (weapon == KillWeapon::BLOW) {
    killer.melee_skill = static_cast<int16_t>(killer.melee_skill + victim_strength);
  } else {
    killer.bow_skill = static_cast<int16_t>(killer.bow_skill + victim_strength);
  }
}

int32_t strike_down(int32_t victim) {
  CharacterRecord& v = characters[victim];
  v.hit_points = 0;
  v.orders = 0;
  const int32_t strength = compute_fighting_strength(v);
  set_character_action(victim, (v.flags & ARMED) != 0 ? ACTION_DIE : ACTION_DIE_UNARMED);
  return strength;
}

int32_t kill_by_blow(int32_t killer, int32_t victim) {
  CharacterRecord& k = characters[killer];
  k.target = 0;
  const int32_t strength = strike_down(victim);
  reward_kill(k, strength, KillWeapon::BLOW);
  return strength;
}

void mark_village_attacked() {
  if (current_village != kNoVillage) villages[current_village].flags |= kVillageAttacked;
}

void alarm_struck_group(int32_t victim) {
  const uint8_t struck = characters[victim].group;
  const GroupRecord* g = group_record(struck);
  if (g == nullptr) return;
  if (g->kind & VILLAGE_GROUP) mark_village_attacked();
  alarm_group(struck);
}

}  // namespace orveld

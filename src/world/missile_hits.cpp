#include "world/missile_hits.h"

#include <algorithm>

#include "common/random.h"
#include "economy/economy_tables.h"
#include "economy/ground_piles.h"
#include "economy/item_kinds.h"
#include "world/character_actions.h"
#include "world/character_values.h"
#include "world/monster_ai.h"
#include "world/monster_targets.h"
#include "world/party.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

constexpr int32_t kDecayChance = 21;  // in 100 hits on a building
constexpr int32_t kDamageBonusBit = 1;

bool in_hero_group(const CharacterRecord& c) { return c.group == hero_group(); }

// Kills pay the shooter in experience and bow skill; the body leaves loot
// worth the victim's strength at the shooter's level.
void kill(const MissileRecord& m, int32_t target) {
  const int32_t strength = strike_down(target);
  CharacterRecord& shooter = characters[m.shooter];
  reward_kill(shooter, strength, KillWeapon::ARROW);
  drop_character_loot(target, strength, shooter.level);
}

}  // namespace

int32_t compute_missile_damage(int32_t target, const MissileRecord& m) {
  hit_poison_dose = m.poison;
  const BaneKind* bane = m.bane > 0 ? find_bane_kind(m.bane) : nullptr;
  const EquipmentKind* arrows = find_equipment_kind(m.arrow_kind);
  int32_t value = arrows ? arrows->value : 0;
  if (bane && bane->kind_letter == characters[target].kind) value = bane->value;
  const CharacterRecord& shooter = characters[m.shooter];
  return with_bonus(value * m.bow_value, shooter.damage_bonus, shooter.bonus_modes, kDamageBonusBit);
}

HitResult apply_missile_hit(int32_t target, int32_t damage) {
  CharacterRecord& t = compute_effective_attributes(characters[target]);
  // Arrows come from anywhere: no facing decides whether the target may evade.
  if (random_next() % 101 <= t.agility * 0.5) return HIT_EVADED;
  return take_hit(target, damage);
}

bool strike_character(const MissileRecord& m, int32_t target) {
  CharacterRecord& t = characters[target];
  if (!in_hero_group(t)) alarm_struck_group(target);
  if (t.action == ACTION_DIE || t.action == ACTION_DIE_UNARMED) return false;
  const HitResult r = apply_missile_hit(target, compute_missile_damage(target, m));
  if (r == HIT_KILLED) kill(m, target);
  if (r == HIT_WOUNDED) set_character_action(target, (t.flags & ARMED) ? ACTION_RECOIL : ACTION_RECOIL_UNARMED);
  if (in_hero_group(t)) request_portrait(target);
  return true;
}

void strike_building(int32_t object) {
  VillageRecord& v = villages[current_village];
  const int32_t slots = std::min(kStandardBuildings + v.extra_buildings + v.joint_buildings, kBuildingSlots);
  for (int32_t s = 0; s < slots; ++s) {
    BuildingSlot& b = v.buildings[s];
    if (b.map_object != object) continue;
    // The decay starts at the next village upkeep, whatever stage the
    // building was at.
    if (random_next() % 100 < kDecayChance) {
      b.stage = BUILDING_COMPLETE;
      b.timer = 1;
    }
    mark_village_attacked();
    alarm_group(v.group);
    return;
  }
}

}  // namespace orveld

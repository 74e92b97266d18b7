/*
 * Implements village and interlocutor tests and actions called by number from dialogue scripts.
 * Each one looks up the current village or the interlocutor record and answers 0 when that lookup
 * yields nothing. The tests mostly only read, but script_is_party_full also stores the party's
 * target size. The actions change a group's mode and the village's flags, treasury and income
 * clock.
 */
#include "dialogue/village_scripts.h"

#include "dialogue/money_scripts.h"
#include "dialogue/script_context.h"
#include "economy/economy_tables.h"
#include "economy/village_people.h"
#include "world/character_values.h"
#include "world/combat_rules.h"
#include "world/monster_targets.h"
#include "world/village_roles.h"

namespace orveld {
namespace {

constexpr int32_t kLoanedVillagerMoney = 100;  // what an independent village asks to see
// Hit points at or below this count as badly wounded.
constexpr int16_t kBadlyWounded = 800;
constexpr uint8_t kSeniorLevel = 4;

}  // namespace

int32_t script_make_interlocutor_group_hostile() {
  const CharacterRecord* c = interlocutor_record();
  GroupRecord* g = c != nullptr ? group_record(c->group) : nullptr;
  if (g == nullptr) return 0;
  g->mode = GROUP_ATTACKING;
  const VillageRecord* v = current_village_record();
  // The village itself counts as attacked only when the hostile group is the current village's own
  // group; another group turns hostile alone.
  if (v != nullptr && v->group == c->group) mark_village_attacked();
  return 1;
}

int32_t script_is_in_village() { return current_village_record() != nullptr; }

int32_t script_has_village_income() {
  const VillageRecord* v = current_village_record();
  return v != nullptr && v->treasury != 0;
}

int32_t script_reset_village_flags() {
  VillageRecord* v = current_village_record();
  if (v == nullptr) return 0;
  // Clears only the attacked bit and keeps every other flag; the cast keeps the complement within
  // the 8-bit flags.
  v->flags &= static_cast<uint8_t>(~kVillageAttacked);
  v->week_clock = 0;
  v->treasury = 0;
  return 1;
}

int32_t has_village_flag(uint8_t flag) {
  const VillageRecord* v = current_village_record();
  return v != nullptr && (v->flags & flag) != 0;
}

int32_t has_village_flag_10() { return has_village_flag(VILLAGE_INDEPENDENT); }
int32_t script_has_village_flag_20() { return has_village_flag(VILLAGE_DEBT); }

int32_t has_village_role_holder(VillageRole role) {
  const VillageRecord* v = current_village_record();
  return v != nullptr && find_role_holder(*v, role) != nullptr;
}

int32_t find_free_villager(const VillageRecord& v) {
  int32_t found = kNoCharacter;
  for_each_village_member(v, [&found](int32_t i) {
    const CharacterRecord& c = characters[i];
    // The test found == kNoCharacter keeps the first match: the visitor sees every member, but
    // later matches are ignored.
    if (found == kNoCharacter && is_defender(c) && craft_of(c) == CRAFT_NONE && get_village_role(i) == 0)
      found = i;
  });
  return found;
}

int32_t script_has_free_villager() {
  const VillageRecord* v = current_village_record();
  if (v == nullptr) return 0;
  // Money is checked only in an independent village and before the search, so a hero short of
  // money gets 0 even when someone is free.
  if ((v->flags & VILLAGE_INDEPENDENT) && !has_hero_money(kLoanedVillagerMoney)) return 0;
  return find_free_villager(*v) != kNoCharacter;
}

int32_t script_is_party_full() {
  const CharacterRecord* h = hero_record();
  GroupRecord* party = group_record(party_group);
  if (h == nullptr || party == nullptr) return 0;
  // The size is stored before the comparison, so even a question rewrites target_size; the rank is
  // narrowed to 8 bits.
  party->target_size = static_cast<uint8_t>(compute_charisma_rank(*h));
  return party->member_count >= party->target_size;
}

int32_t script_is_interlocutor_in_party() {
  return holds_for(interlocutor_record(), [](const CharacterRecord& c) { return c.group == party_group; });
}

int32_t script_is_interlocutor_badly_wounded() {
  return holds_for(interlocutor_record(), [](const CharacterRecord& c) { return c.hit_points <= kBadlyWounded; });
}

int32_t is_interlocutor_level_4_or_more() {
  return holds_for(interlocutor_record(), [](const CharacterRecord& c) { return c.level >= kSeniorLevel; });
}

int32_t script_is_interlocutor_training() {
  return holds_for(interlocutor_record(), [](const CharacterRecord& c) { return craft_of(c) != CRAFT_NONE; });
}

}  // namespace orveld

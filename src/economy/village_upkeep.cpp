#include "economy/village_upkeep.h"

#include <cmath>

#include "common/saturate.h"
#include "common/state_registry.h"
#include "common/step_trace.h"
#include "economy/building_work.h"
#include "economy/economy_tables.h"
#include "economy/group_upkeep.h"
#include "economy/village_people.h"
#include "economy/village_services.h"
#include "economy/village_surrender.h"
#include "world/monster_ai.h"
#include "world/party.h"
#include "world/party_members.h"
#include "world/village_ai.h"
#include "world/world_step.h"
#include "world/world_tables.h"

namespace orveld {

int32_t village_requests = 0;

namespace {

constexpr int32_t kGroupPhase = 0;
constexpr int32_t kVillagePhase = 9;
constexpr int32_t kIncomeWeek = 10080;  // village steps
constexpr double kIncomePerBuilding = 20.0;  // x the square root of the hero's trade skill
constexpr double kIncomePerMember = 5.0;

// Poison and timed effects of the living; the party's poisoned show it on
// their portraits.
void keep_members(int32_t group) {
  const CharacterRange members = group_members(group);
  for (int32_t i = members.first; i < members.end; ++i) {
    if (!is_alive(characters[i])) continue;
    trace_step("update_member_upkeep", i);
    update_member_upkeep(i);
    if (group == party_group && characters[i].poison != 0) request_portrait(i);
  }
}

void keep_groups() {
  for (int32_t gi = 0; gi < kGroupCount; ++gi) {
    const GroupRecord& g = groups[gi];
    if (g.kind == GROUP_UNUSED) continue;
    if (!(g.kind & CREATURE_GROUP)) {
      keep_members(gi);
      continue;
    }
    if (g.map == current_map) {
      trace_step("update_monster_group_mode", gi);
      update_monster_group_mode(gi);
    }
    trace_step("update_monster_group_upkeep", gi);
    update_monster_group_upkeep(gi);
  }
}

// Of the living people of the village: all of them, those in training, and
// the posts held.
struct Hands {
  int32_t defenders = 0;
  int32_t in_training = 0;
  int32_t posts = 0;
};

Hands count_hands(const VillageRecord& v) {
  Hands h;
  const CharacterRange members = group_members(v.group);
  for (int32_t i = members.first; i < members.end; ++i) {
    const CharacterRecord& c = characters[i];
    if (!is_defender(c)) continue;
    ++h.defenders;
    if (craft_of(c) != CRAFT_NONE) ++h.in_training;
  }
  for (const RoleSlot& r : v.roles)
    if (r.holder != 0) ++h.posts;
  return h;
}

// A negative skill from a file has no root: it earns as none.
double root_of_trade_skill() {
  if (hero < 0 || hero >= kCharacterCount) return 0.0;
  const int32_t skill = characters[hero].trade_skill;
  return skill > 0 ? std::sqrt(static_cast<double>(skill)) : 0.0;
}

void collect_income(VillageRecord& v, const GroupRecord& g) {
  if (v.flags & VILLAGE_INDEPENDENT) return;
  v.week_clock = count_up(v.week_clock);
  if (v.week_clock < kIncomeWeek) return;
  v.treasury = truncate_to_int(v.extra_buildings * kIncomePerBuilding * root_of_trade_skill() +
                               g.member_count * kIncomePerMember + 1 + v.treasury);
  v.week_clock = 0;
}

void keep_village(int32_t village) {
  VillageRecord& v = villages[village];
  GroupRecord& g = groups[v.group];
  const Hands hands = count_hands(v);
  // Without defenders it is nobody's enemy and pays the prince.
  if (hands.defenders == 0) {
    g.mode = GROUP_CALM;
    v.flags &= kPrinceVillageFlags;
    v.week_clock = 0;
  }
  check_village_surrender(village);
  if (g.map == current_map) {
    trace_step("update_village_group_mode", village);
    update_village_group_mode(village);
  }
  collect_income(v, g);
  const int32_t workers =
      g.mode == GROUP_ATTACKING ? 0 : hands.defenders - hands.in_training - hands.posts;
  const bool started = work_on_buildings(v, workers);
  trace_step("update_village_healer", village);
  update_village_healer(village);
  trace_step("update_village_smith", village);
  update_village_smith(village);
  // Hands that began a work this step have no time for drill.
  if (started) return;
  trace_step("update_village_training", village);
  update_village_training(village);
}

void keep_villages() {
  for (int32_t v = 0; v < kVillageCount; ++v) {
    // A group past the table (from a file) names no people: no upkeep.
    if (villages[v].map == 0 || find_village_group(villages[v]) == nullptr) continue;
    keep_village(v);
  }
}

}  // namespace

void update_world_upkeep() {
  const int32_t phase = place_in_cycle(world_step_counter, kUpkeepPeriod);
  if (phase == kGroupPhase)
    keep_groups();
  else if (phase == kVillagePhase)
    keep_villages();
}

void reset_village_requests() { village_requests = 0; }

namespace {

void digest_state(StateDigest& d) { d.add(village_requests); }

const StateEntry kState{"village_upkeep", reset_village_requests, digest_state};

}  // namespace

}  // namespace orveld

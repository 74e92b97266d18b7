// The garrison's training in the barracks: every pass the voivode brings
// each of his people a step closer to his own values.

#include <cstdint>

#include "common/saturate.h"
#include "economy/item_kinds.h"
#include "economy/village_people.h"
#include "economy/village_services.h"
#include "world/character_values.h"

namespace orveld {

namespace {

constexpr int32_t kTrainingPass = 720;  // village steps between passes
constexpr int32_t kTrialExperience = 1000;  // lent for the price test, more than any price
constexpr uint8_t kFirstCreatureSet = 3;    // body sets below it are people

// The order the attributes are trained in.
constexpr int kTrainedAttributes[] = {ATTR_AGILITY, ATTR_CHARISMA, ATTR_STRENGTH, ATTR_ENDURANCE};

void level_up_when_allowed(CharacterRecord& m) {
  if (compute_advancement_cost(m, 0) != 0) ++m.level;
}

int16_t toward(int16_t skill, int32_t teacher, int32_t sum) {
  return static_cast<int16_t>(skill + (teacher - skill) / sum + 1);
}

// One pass for one member: every base below the voivode's is bought up by
// one, paid for in spent experience only; the skills follow by how far the
// bases lagged.
void train(CharacterRecord& m, CharacterRecord& voivode) {
  int32_t sum = 0;
  level_up_when_allowed(m);
  for (const int code : kTrainedAttributes) {
    const int16_t base = attribute_base(m, code);
    const int16_t target = attribute_base(voivode, code);
    if (base >= target) continue;
    sum += target - base;
    m.experience = wrapping_add(m.experience, kTrialExperience);
    const int32_t cost = compute_advancement_cost(m, code);
    if (cost != 0) {
      m.experience_spent = wrapping_add(m.experience_spent, cost);
      set_attribute_base(m, code, static_cast<int16_t>(base + 1));
    }
    m.experience = wrapping_add(m.experience, -kTrialExperience);
  }
  level_up_when_allowed(m);
  if (sum == 0) return;
  m.melee_skill = toward(m.melee_skill, voivode.melee_skill, sum);
  m.bow_skill = toward(m.bow_skill, voivode.bow_skill, sum);
  compute_effective_attributes(m);
}

}  // namespace

void update_village_training(int32_t village) {
  VillageRecord* v = find_village_record(village);
  if (v == nullptr) return;
  CharacterRecord* voivode = find_role_holder(*v, ROLE_VOIVODE);
  if (voivode == nullptr) return;
  v->barracks_timer = count_down(v->barracks_timer);
  if (v->barracks_timer > 0) return;
  v->barracks_timer = kTrainingPass;
  for_each_village_member(*v, [&](int32_t index) {
    CharacterRecord& m = characters[index];
    if (&m == voivode || !is_alive(m) || m.body_set >= kFirstCreatureSet) return;
    train(m, *voivode);
  });
}

}  // namespace orveld

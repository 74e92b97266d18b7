// Apprentices: a village specialist takes one of its free villagers, who
// later joins the party with what the master taught in the days between.

#include <algorithm>

#include "common/saturate.h"
#include "dialogue/party_services.h"
#include "dialogue/script_context.h"
#include "dialogue/village_scripts.h"
#include "economy/exchange.h"
#include "economy/village_people.h"
#include "economy/village_upkeep.h"
#include "world/character_actions.h"
#include "world/world_step.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

constexpr double kDailyLesson = 0.03;
constexpr int32_t kHealingSkillCap = 500;
constexpr int32_t kTradeSkillCap = 100;

// What `days` with `master` (null: none), whose skill is `master_skill`,
// teach: the master's lead closes by 3 hundredths a day; alone, hardly anything.
int16_t learned(int16_t skill, const CharacterRecord* master, int32_t master_skill, int32_t days) {
  if (master == nullptr) return saturate_to_skill(truncate_to_int(skill + days * kDailyLesson));
  return saturate_to_skill(truncate_to_int(skill + (master_skill - skill) * kDailyLesson * days));
}

void learn_craft(CharacterRecord& c) {
  const uint8_t craft = craft_of(c);
  if (craft < CRAFT_HEALER || craft > CRAFT_SMITH) return;
  // Without a village there is no master and no record of the start.
  const VillageRecord* v = current_village_record();
  const int32_t days =
      v == nullptr ? 0
                   : (steps_between(v->apprentice_start[craft - 1], world_step_counter) / kUpkeepPeriod) /
                         kVillageDaySteps;
  const CharacterRecord* master = v == nullptr ? nullptr : find_role_holder(*v, static_cast<VillageRole>(craft));
  switch (craft) {
    case CRAFT_HEALER:
      c.healing_skill = std::min<int16_t>(
          learned(c.healing_skill, master, master != nullptr ? master->healing_skill : 0, days), kHealingSkillCap);
      break;
    case CRAFT_MERCHANT: {
      int32_t trade = c.trade_skill + days;
      if (master != nullptr) trade = std::min<int32_t>(trade, master->trade_skill);
      c.trade_skill = saturate_to_skill(std::min(trade, kTradeSkillCap));
      break;
    }
    default:
      c.smithing_skill = learned(c.smithing_skill, master, master != nullptr ? master->smithing_skill : 0, days);
      break;
  }
}

}  // namespace

int32_t script_take_apprentice() {
  VillageRecord* v = current_village_record();
  if (v == nullptr) return 0;
  const int32_t pupil = find_free_villager(*v);
  if (pupil == kNoCharacter) return 0;
  for (const uint8_t craft : {CRAFT_HEALER, CRAFT_MERCHANT, CRAFT_SMITH}) {
    const uint16_t master = v->roles[craft].holder;
    if (master == 0 || master != interlocutor) continue;
    CharacterRecord& c = characters[pupil];
    c.kind = static_cast<uint8_t>((c.kind & ~KIND_CRAFT_MASK) | (craft << kKindCraftShift));
    v->apprentice_start[craft - 1] = world_step_counter;
    c.orders = 0;
    stop_character(pupil);
    return 1;
  }
  return 0;
}

int32_t script_finish_apprenticeship() {
  CharacterRecord* c = interlocutor_record();
  // The hero is nobody's apprentice, and his record never moves: a copy at
  // the end of the party would leave another member at the hero's index.
  if (c == nullptr || interlocutor == hero) return 0;
  learn_craft(*c);
  return move_character_to_group(interlocutor, party_group) != kNoCharacter;
}

}  // namespace orveld

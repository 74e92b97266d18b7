// The healer's and the smith's services: the party healed and its weapons
// and armour repaired, each teaching the specialist a little.

#include <cmath>

#include "common/saturate.h"
#include "dialogue/party_services.h"
#include "dialogue/script_context.h"
#include "economy/economy_tables.h"
#include "economy/items.h"
#include "world/party.h"
#include "world/party_members.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

constexpr double kHealingLesson = 0.015;
// A smith restores at most ten times his skill in full, and 7 tenths of
// what a piece could hold beyond that.
constexpr int32_t kRepairPerSkill = 10;
constexpr double kRepairBeyondSkill = 0.7;

void heal(CharacterRecord& healer, int32_t patient) {
  CharacterRecord& p = characters[patient];
  healer.healing_skill = saturate_to_skill(truncate_to_int(healer.healing_skill + (kFullHitPoints - p.hit_points) * kHealingLesson));
  p.hit_points = kFullHitPoints;
  request_portrait(patient);
}

bool is_repairable(uint16_t number) {
  const uint16_t item = checked_item_number(number);
  return item != 0 && items[item].item_class <= ITEM_SHIELD;
}

// Repairs one piece; the smith's skill `s` grows with the wear mended.
void repair(ItemRecord& item, int32_t& s) {
  const float w0 = item.wear;
  // The skill grows without bound with a piece's wear from a file.
  const float limit = static_cast<float>(int64_t{s} * kRepairPerSkill);
  if (item.wear_max > limit) item.wear_max = static_cast<float>(limit + (double{item.wear_max} - limit) * kRepairBeyondSkill);
  item.wear = item.wear_max;
  if (s == 0) return;
  const double gain = (double{item.wear_max} - w0) / s;
  if (gain > 0) s = truncate_to_int(std::sqrt(static_cast<double>(s) * s + gain));
}

}  // namespace

int32_t script_heal_hero() {
  CharacterRecord* healer = interlocutor_record();
  if (healer == nullptr || hero_record() == nullptr) return 0;
  heal(*healer, hero);
  return 1;
}

int32_t script_heal_party() {
  CharacterRecord* healer = interlocutor_record();
  if (healer == nullptr) return 0;
  const CharacterRange party = party_members();
  for (int32_t i = party.first; i < party.end; ++i)
    if (is_alive(characters[i])) heal(*healer, i);
  return 1;
}

int32_t script_repair_party_weapons() {
  CharacterRecord* smith = interlocutor_record();
  if (smith == nullptr) return 0;
  int32_t s = smith->smithing_skill;
  const CharacterRange party = party_members();
  for (int32_t i = party.first; i < party.end; ++i) {
    const CharacterRecord& c = characters[i];
    if (!is_alive(c)) continue;
    for (const uint16_t n : equipment_items(c))
      if (is_repairable(n)) repair(items[n], s);
    for (const uint16_t n : backpack_items(c))
      if (is_repairable(n)) repair(items[n], s);
  }
  smith->smithing_skill = saturate_to_skill(s);
  return 1;
}

}  // namespace orveld

/*
 * Looks up villages, role holders and village groups inside their tables, giving null past them,
 * and turns a culture into its equipment column.
 */
#include "economy/village_people.h"

#include "common/random.h"
#include "economy/economy_tables.h"
#include "world/monster_targets.h"

namespace orveld {

namespace {

constexpr int32_t kCultures = 3;
constexpr int32_t kLastColumn = 2;  // culture k uses column 2 - k

}  // namespace

VillageRecord* find_village_record(int32_t village) {
  return village >= 0 && village < kVillageCount ? &villages[village] : nullptr;
}

CharacterRecord* find_role_holder(const VillageRecord& v, VillageRole role) {
  const uint16_t holder = v.roles[role].holder;
  return holder != 0 && holder < kCharacterCount ? &characters[holder] : nullptr;
}

const GroupRecord* find_village_group(const VillageRecord& v) {
  return group_record(v.group);
}

int32_t village_culture(const VillageRecord& v) {
  const GroupRecord* g = find_village_group(v);
  return g != nullptr ? g->kind & GROUP_CULTURE_MASK : 0;
}

int32_t get_culture_column(int32_t x) {
  // The +3 and second modulo keep negative x in 0 to 2: x = -2 gives (-1 + 3) % 3 = 2, so column
  // 0; x = -1 gives 0, so column 2.
  const int32_t culture = ((x + 1) % kCultures + kCultures) % kCultures;
  return kLastColumn - culture;
}

int32_t pick_foreign_culture(int32_t culture) {
  // With a draw of 0 or 1, culture 0 becomes culture 1 or 2, that is, column 1 or 0.
  const int32_t other = (random_next() % 2 + culture + 1) % kCultures;
  return kLastColumn - other;
}

}  // namespace orveld

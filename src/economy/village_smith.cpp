// The smith's work: one piece at a time for the first empty stock slot he is
// skilled enough for, the stock handed to the garrison once it is full, and
// a little skill gained with every piece.

#include <cmath>
#include <cstdint>

#include "common/saturate.h"
#include "economy/economy_tables.h"
#include "economy/item_kinds.h"
#include "economy/items.h"
#include "economy/new_items.h"
#include "economy/village_people.h"
#include "economy/village_services.h"
#include "world/selection.h"

namespace orveld {

namespace {

// Stock slots: three arrow kinds, the nine weapons of the village's own
// column, its eleven armour pieces.
constexpr int32_t kFirstWeaponSlot = 3;
constexpr int32_t kFirstArmourSlot = 12;
constexpr int32_t kFirstAxeSlot = 6;
constexpr int32_t kFirstBowSlot = 9;
constexpr int32_t kFirstShieldSlot = 15;
constexpr int32_t kFirstHelmetSlot = 19;
constexpr int32_t kArrowsMade = 30;
constexpr int32_t kQualityPerSkill = 10;  // a smith makes pieces up to ten times his skill
constexpr double kLearningDivisor = 24.0;

int32_t stock_row(int32_t k, int32_t column) {
  if (k < kFirstWeaponSlot) return kArrowRow + k;
  if (k < kFirstArmourSlot) return kWeaponColumnRows * column + k - kFirstWeaponSlot;
  return kBodyArmourRow + kArmourColumnRows * column + k - kFirstArmourSlot;
}

uint8_t stock_class(int32_t k) {
  if (k < kFirstWeaponSlot) return ITEM_ARROWS;
  if (k < kFirstAxeSlot) return ITEM_BLADE;
  if (k < kFirstBowSlot) return ITEM_AXE;
  if (k < kFirstArmourSlot) return ITEM_BOW;
  if (k < kFirstShieldSlot) return ITEM_BODY_ARMOUR;
  if (k < kFirstHelmetSlot) return ITEM_SHIELD;
  return ITEM_HELMET;
}

int32_t row_quality(int32_t row) { return equipment_kinds[static_cast<size_t>(row)].quality; }

bool is_makeable(int32_t skill, int32_t quality) { return skill * kQualityPerSkill >= quality; }

void start_job(VillageRecord& v, int32_t k, int32_t quality, int32_t skill) {
  v.smith_job = static_cast<int8_t>(k);
  v.smith_timer = truncate_to_int(quality * 60.0 / std::sqrt(static_cast<double>(skill)));
}

// The stock item of slot k for the first member who can use it and has no
// such piece, or a lesser row of it: the piece it wore is destroyed.
bool hand_over(VillageRecord& v, int32_t k) {
  const uint16_t number = checked_item_number(v.smith_stock[k]);
  const ItemRecord& item = items[number];
  bool taken = false;
  for_each_village_member(v, [&](int32_t index) {
    CharacterRecord& m = characters[index];
    if (taken || !can_use_item(m, item)) return;
    if (k < kFirstWeaponSlot) {
      if (checked_item_number(m.quiver) != 0) return;
      m.quiver = number;
    } else {
      const int32_t slot = stock_class(k);
      const uint16_t worn = checked_item_number(m.equipment[slot]);
      if (worn != 0 && items[worn].kind >= item.kind) return;
      if (worn != 0) free_item(items[worn]);
      m.equipment[slot] = number;
    }
    taken = true;
  });
  return taken;
}

// Without a job: the first empty slot he can make becomes one; with every
// such slot full, the first piece the garrison takes frees its slot for
// the next job.
void choose_job(VillageRecord& v, int32_t skill, int32_t column) {
  bool any_makeable = false;
  for (int32_t k = 0; k < kSmithStock; ++k) {
    const int32_t quality = row_quality(stock_row(k, column));
    if (!is_makeable(skill, quality)) continue;
    any_makeable = true;
    if (checked_item_number(v.smith_stock[k]) == 0) {
      start_job(v, k, quality, skill);
      return;
    }
  }
  if (!any_makeable) return;
  for (int32_t k = 0; k < kSmithStock; ++k) {
    const int32_t quality = row_quality(stock_row(k, column));
    if (!is_makeable(skill, quality) || !hand_over(v, k)) continue;
    v.smith_stock[k] = 0;
    start_job(v, k, quality, skill);
    return;
  }
}

// The finished piece of slot k, new; its quality for the smith's learning.
int32_t make_piece(ItemRecord& item, int32_t k, int32_t column) {
  const int32_t row = stock_row(k, column);
  item.item_class = stock_class(k);
  item.kind = static_cast<uint8_t>(row);
  if (k < kFirstWeaponSlot) {
    item.count = kArrowsMade;
    return row_quality(row);
  }
  set_new_wear(item);
  return truncate_to_int(item.wear);
}

// Every piece teaches a little, the less the more skilled the smith. A
// smith without skill (a new holder may take over a running job) learns
// nothing rather than dividing by zero.
void learn(CharacterRecord& smith, int32_t skill, int32_t quality) {
  if (skill <= 0) return;
  const double root = std::sqrt(static_cast<double>(skill));
  const int32_t lesson = truncate_to_int(quality / root + 1);
  smith.smithing_skill = static_cast<int16_t>(
      truncate_to_int(std::sqrt(static_cast<double>(skill) * skill + lesson / kLearningDivisor)));
}

// A running job: when its time is up the piece goes into its slot. Without a
// free item record the job waits for the next step. A slot that already
// holds a piece (a file may say so) ends the job without a second one.
void work_on_job(VillageRecord& v, CharacterRecord& smith, int32_t skill, int32_t column) {
  v.smith_timer = count_down(v.smith_timer);
  if (v.smith_timer > 0) return;
  const int32_t k = v.smith_job;
  if (checked_item_number(v.smith_stock[k]) != 0) {
    v.smith_job = kNoSmithJob;
    return;
  }
  ItemRecord* item = allocate_item();
  if (item == nullptr) return;
  v.smith_job = kNoSmithJob;
  const int32_t quality = make_piece(*item, k, column);
  v.smith_stock[k] = item_number(*item);
  learn(smith, skill, quality);
}

}  // namespace

void update_village_smith(int32_t village) {
  VillageRecord* v = find_village_record(village);
  if (v == nullptr || open_panel == PANEL_TRADE) return;
  CharacterRecord* smith = find_role_holder(*v, ROLE_SMITH);
  if (smith == nullptr) return;
  const int32_t skill = smith->smithing_skill;
  const int32_t column = get_culture_column(village_culture(*v) - 1);
  // A job past the stock slots (from a file) counts as none.
  if (v->smith_job < 0 || v->smith_job >= kSmithStock)
    choose_job(*v, skill, column);
  else
    work_on_job(*v, *smith, skill, column);
}

}  // namespace orveld

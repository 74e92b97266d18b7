/*
 * Answers the quest scripts' questions about the current village's building slots and starts
 * building in them. Every public function first looks up the current village record and returns 0
 * without one. find_slot turns any out-of-range slot number into null, so each query fails quietly
 * on a bad slot. A build starts only by setting the slot's timer from its kind's build time, and
 * only when the best building skill among the village's members reaches the kind's skill.
 */
#include "dialogue/building_scripts.h"

#include <algorithm>

#include "dialogue/script_context.h"
#include "economy/building_kinds.h"
#include "economy/village_people.h"

namespace orveld {
namespace {

// Being negative, kNoSlot fails find_slot's range check, so callers can pass it on without testing
// for it first.
constexpr int32_t kNoSlot = -1;
constexpr int32_t kMasterBuilderSkill = 5;

// The slot of the village, or null past its record's slots.
BuildingSlot* find_slot(VillageRecord& v, int32_t slot) {
  return slot >= 0 && slot < kBuildingSlots ? &v.buildings[slot] : nullptr;
}

// The first joint building slot; kNoSlot without joint buildings.
int32_t first_joint_slot(const VillageRecord& v) {
  // Joint slots come after the standard and extra slots: with 2 extra buildings the first joint
  // slot is kStandardBuildings + 2.
  return v.joint_buildings != 0 ? kStandardBuildings + v.extra_buildings : kNoSlot;
}

bool can_start(VillageRecord& v, int32_t slot) {
  const BuildingSlot* s = find_slot(v, slot);
  // A slot with a nonzero stage or timer is already under way or built, so it cannot be started
  // again.
  if (s == nullptr || s->stage != 0 || s->timer != 0) return false;
  const BuildingKind* kind = find_building_kind(s->kind);
  return kind != nullptr && get_best_building_skill(v) >= kind->skill;
}

// A slot whose kind has no row is left alone: it has no build time.
bool start(VillageRecord& v, int32_t slot) {
  BuildingSlot* s = find_slot(v, slot);
  const BuildingKind* kind = s != nullptr ? find_building_kind(s->kind) : nullptr;
  if (kind == nullptr) return false;
  // Only the timer changes here; the stage stays as it was.
  s->timer = kind->build_time;
  return true;
}

}  // namespace

int32_t get_best_building_skill(const VillageRecord& v) {
  int32_t best = 0;
  // The running maximum starts at 0, so a village without members yields 0.
  for_each_village_member(v, [&best](int32_t i) { best = std::max<int32_t>(best, characters[i].building_skill); });
  return best;
}

int32_t is_building_complete(int32_t slot) {
  VillageRecord* v = current_village_record();
  const BuildingSlot* s = v != nullptr ? find_slot(*v, slot) : nullptr;
  return s != nullptr && s->stage == BUILDING_COMPLETE;
}

int32_t can_start_building(int32_t slot) {
  VillageRecord* v = current_village_record();
  return v != nullptr && can_start(*v, slot);
}

int32_t start_building(int32_t slot) {
  VillageRecord* v = current_village_record();
  return v != nullptr && start(*v, slot);
}

int32_t script_is_extra_building_started() {
  VillageRecord* v = current_village_record();
  const BuildingSlot* s = v != nullptr ? find_slot(*v, first_joint_slot(*v)) : nullptr;
  // A nonzero stage or a nonzero timer both count as started, so a finished joint slot also
  // reports 1.
  return s != nullptr && (s->stage != 0 || s->timer != 0);
}

int32_t script_can_start_extra_building() {
  VillageRecord* v = current_village_record();
  return v != nullptr && can_start(*v, first_joint_slot(*v));
}

int32_t script_start_extra_buildings() {
  VillageRecord* v = current_village_record();
  if (v == nullptr) return 0;
  const int32_t first = first_joint_slot(*v);
  // A village without joint buildings counts as done and returns 1 with nothing started.
  if (first == kNoSlot) return 1;
  // The end is clamped so a large joint_buildings count cannot step past the record's slots.
  const int32_t end = std::min<int32_t>(first + v->joint_buildings, kBuildingSlots);
  // Unlike can_start, this makes no stage, timer or skill check, and start's result is ignored.
  for (int32_t slot = first; slot < end; ++slot) start(*v, slot);
  return 1;
}

int32_t script_can_start_any_building() {
  for (const int32_t slot : {3, 5})
    if (can_start_building(slot)) return 1;
  if (script_can_start_extra_building()) return 1;
  for (const int32_t slot : {1, 2, 4, 6})
    if (can_start_building(slot)) return 1;
  return 0;
}

int32_t script_has_village_builder() {
  const VillageRecord* v = current_village_record();
  // A builder counts as a master at a building skill of 5 or more.
  return v != nullptr && get_best_building_skill(*v) >= kMasterBuilderSkill;
}

}  // namespace orveld

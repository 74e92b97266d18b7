#include "economy/building_work.h"

#include "economy/building_kinds.h"
#include "economy/building_looks.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

constexpr int32_t kBuildTimeScale = 60;

constexpr bool under_construction(int8_t stage) { return stage >= 0 && stage < BUILDING_COMPLETE; }

int16_t stage_build_time(const BuildingKind& k, int32_t workers) {
  return static_cast<int16_t>(k.build_time * kBuildTimeScale / workers);
}

// One village step of one building; true when its stage changed.
bool work_on(BuildingSlot& b, const BuildingKind& k, int32_t workers, bool& started) {
  if (b.stage == BUILDING_RUIN && b.timer <= 0) {
    if (workers <= 0) return false;
    b.stage = 0;
    b.timer = stage_build_time(k, workers);
    started = true;
    return true;
  }
  if (b.timer <= 0) return false;  // idle: a completed building stands
  if (--b.timer > 0) return false;
  if (under_construction(b.stage) && workers > 0) {
    ++b.stage;
    if (b.stage != BUILDING_COMPLETE) {
      started = true;
      b.timer = stage_build_time(k, workers);
    }
    return true;
  }
  // A site without hands ages like a building. A ruin whose timer came
  // from a file runs down and stays a ruin.
  if (b.stage == BUILDING_RUIN) return false;
  ++b.stage;
  if (b.stage != BUILDING_RUIN) b.timer = k.decay_time;
  return true;
}

}  // namespace

bool work_on_buildings(VillageRecord& v, int32_t workers) {
  bool started = false;
  const bool shown = v.map == current_map;
  for (int32_t s = 0; s < used_building_slots(v); ++s) {
    BuildingSlot& b = v.buildings[s];
    // A kind or a stage outside its table (from a file) is no building: the
    // slot is passed over as an empty one.
    const BuildingKind* k = find_building_kind(b.kind);
    if (k == nullptr || b.stage < 0 || b.stage > BUILDING_RUIN) continue;
    if (work_on(b, *k, workers, started) && shown) update_building_graphics(b);
  }
  return started;
}

}  // namespace orveld

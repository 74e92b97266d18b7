/*
 * Maps a building slot's kind and stage to a map-object type and restyles the slot's map object.
 * Before the first change in a tick, it notes per object which type's sprite set the object held,
 * so that streaming can recount it. The registry entry resets and digests those notes.
 */
#include "economy/building_looks.h"

#include "common/state_registry.h"
#include "economy/building_kinds.h"
#include "world/map_object_animations.h"

namespace orveld {

std::array<int32_t, kMapObjectCapacity> building_look_requests = [] {
  std::array<int32_t, kMapObjectCapacity> none;
  none.fill(kNoLookRequest);
  return none;
}();

int32_t building_picture_base(int32_t kind) {
  const BuildingKind* k = find_building_kind(kind);
  return k == nullptr ? kNoBuildingLook : k->picture_base;
}

int32_t building_look_type(const BuildingSlot& slot) {
  if (slot.stage < 0 || slot.stage > BUILDING_RUIN) return kNoBuildingLook;
  const int32_t base = building_picture_base(slot.kind);
  if (base == kNoBuildingLook) return kNoBuildingLook;
  const int32_t type = base + slot.stage;
  return type < kObjectTypeCount ? type : kNoBuildingLook;
}

void update_building_graphics(const BuildingSlot& slot) {
  const int32_t type = building_look_type(slot);
  if (type == kNoBuildingLook || slot.map_object >= map_object_count) return;
  MapObjectRecord& m = map_objects[slot.map_object];
  // Only a user that was counted gives its set a user back; the first
  // change of a tick names the set, so that two changes count once.
  int32_t& request = building_look_requests[slot.map_object];
  // Read before the flags are overwritten below. Example: an object of type 60 changed to 61 and
  // then to 62 in one tick keeps 60 recorded; an object still awaiting its set records
  // kNoBuildingLook.
  if (request == kNoLookRequest) request = (m.flags & OBJECT_GRAPHICS_PENDING) ? kNoBuildingLook : m.type;
  const ObjectType& t = object_types[type];
  m.type = type;
  m.palette = t.default_palette;
  start_map_object_animation(m, t);
  m.flags = static_cast<uint8_t>(t.flags & 0xFF);
}

void reset_building_look_requests() { building_look_requests.fill(kNoLookRequest); }

namespace {

void digest_state(StateDigest& d) { d.add(building_look_requests); }

const StateEntry kState{"building_looks", reset_building_look_requests, digest_state};

}  // namespace

}  // namespace orveld

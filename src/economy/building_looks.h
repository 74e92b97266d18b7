#pragma once
// The looks of a village's buildings: the map-object type that shows a
// building in its stage, and the change of look as a building is built,
// ages and falls in.

#include <array>
#include <cstdint>

#include "economy/village_record.h"
#include "world/world_tables.h"

namespace orveld {

inline constexpr int32_t kNoBuildingLook = -1;

/// The map-object type of stage 0 of a building kind (stage s shows that
/// type + s); kNoBuildingLook for a kind outside the table.
int32_t building_picture_base(int32_t kind);

/// The map-object type that shows a building slot; kNoBuildingLook for an
/// empty slot, and for a kind, a stage or a type outside their tables (from
/// a file): its map object then keeps the look it has.
int32_t building_look_type(const BuildingSlot& slot);

/// Map objects of the current map whose look a building changed during
/// this tick's world steps, for the streaming code to count their sprite
/// sets again (the game tick serves it after the world steps): per object,
/// kNoLookRequest, or the type whose set it had counted as a user, or
/// kNoBuildingLook when it had counted none (its set was still awaited).
inline constexpr int32_t kNoLookRequest = -2;
extern std::array<int32_t, kMapObjectCapacity> building_look_requests;

/// Gives the slot's map object on the current map the look of the slot's
/// kind and stage: its type, the type's palette and flags and a freshly
/// started animation (random draws), and asks for its sprite sets to be
/// counted again. A map object outside the map's objects changes nothing.
void update_building_graphics(const BuildingSlot& slot);

/// No look change waits for its sets.
void reset_building_look_requests();

}  // namespace orveld

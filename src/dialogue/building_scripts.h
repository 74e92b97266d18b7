#pragma once
// The village's buildings in the quests: whether a building stands, whether
// one can be started by the village's builders, and starting them. Building
// slots are named by their number; the first joint slot follows the seven
// standard slots and the extra ones. A slot past the record's slots, or
// whose kind has no row in the building table, can be neither started nor
// counted as started.

#include <cstdint>

#include "economy/village_record.h"

namespace orveld {

/// The highest building skill among the village group's members, the dead
/// included; 0 for a village without members.
int32_t get_best_building_skill(const VillageRecord& v);

/// In a village whose building slot is complete (ageing buildings are not).
int32_t is_building_complete(int32_t slot);
/// In a village whose slot holds a kind of the table, not yet begun (stage
/// and timer 0), whose builders have the skill the kind asks.
int32_t can_start_building(int32_t slot);
/// In a village whose slot holds a kind of the table: the slot's timer
/// becomes the kind's build time, which the upkeep counts down: 1.
int32_t start_building(int32_t slot);

template <int32_t Slot>
int32_t script_is_building_complete() { return is_building_complete(Slot); }
template <int32_t Slot>
int32_t script_can_start_building() { return can_start_building(Slot); }
template <int32_t Slot>
int32_t script_start_building() { return start_building(Slot); }

/// In a village with joint buildings whose first joint slot has begun (its
/// stage or timer not 0).
int32_t script_is_extra_building_started();
/// The first joint slot can be started (as can_start_building), in a
/// village with joint buildings.
int32_t script_can_start_extra_building();
/// In a village: every joint slot with a kind of the table is started: 1.
int32_t script_start_extra_buildings();
/// Any of slots 3 and 5, the first joint slot, slots 1, 2, 4 and 6 can be
/// started (asked in that order).
int32_t script_can_start_any_building();
/// In a village whose best builder has a building skill of 5 or more.
int32_t script_has_village_builder();

}  // namespace orveld

#pragma once
// The building work of a village at its upkeep: ruins rebuilt, sites
// raised stage by stage, buildings ageing into ruins.

#include <cstdint>

#include "economy/village_record.h"

namespace orveld {

/// One village step of work on every building of the village by `workers`
/// (none, or fewer than none, in war or without hands): true when a work
/// started or a site moved on to a stage still under construction. A stage
/// change of a village on the current map changes its building's look.
bool work_on_buildings(VillageRecord& v, int32_t workers);

}  // namespace orveld

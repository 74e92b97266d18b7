#pragma once
// The world upkeep: groups every 16th world step, villages at phase 9 of 16.

#include <cstdint>

namespace orveld {

/// World steps from one group or village upkeep step to the next.
inline constexpr int32_t kUpkeepPeriod = 16;
/// A village day, in village upkeep steps.
inline constexpr int32_t kVillageDaySteps = 1440;

/// What the village upkeep asks of the interface, which the game tick
/// serves in the same tick (`village_requests`).
enum VillageRequests : int32_t {
  VILLAGE_REQUEST_SURRENDER = 0x01,  // a village surrendered: its message in the bar
};
extern int32_t village_requests;

/// One world step's upkeep.
void update_world_upkeep();

void reset_village_requests();

}  // namespace orveld

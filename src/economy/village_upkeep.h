#pragma once
// The world upkeep: groups every 16th world step, villages at phase 9 of 16.

namespace orveld {

/// One world step's upkeep.
void update_world_upkeep();

}  // namespace orveld

#pragma once
// The world step: one step of everything that moves in the world. The tick in
// game runs it once, and once or twice more at a higher game speed.

#include <cstdint>

namespace orveld {

/// World steps since the game began (saved with the game).
extern int32_t world_step_counter;

/// Counts the step, then moves the missiles, the groups and the map objects'
/// animations, then serves the world upkeep, in this order.
void run_world_step();

void reset_world_step();

}  // namespace orveld

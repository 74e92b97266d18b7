#pragma once
// Missiles: the arrows in flight, moved a few pixels at a time through the
// cell grid until they strike or stop.

#include <cstdint>

namespace orveld {

/// Leading records of the missile table in flight.
extern int32_t missile_count;

/// Moves every missile one world step on.
void update_missiles();

void reset_missiles();

}  // namespace orveld

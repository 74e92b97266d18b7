#pragma once
// Missiles: the arrows in flight, moved a few pixels at a time through the
// cell grid until they strike or stop.

namespace orveld {

/// Moves every missile one world step on.
void update_missiles();

}  // namespace orveld

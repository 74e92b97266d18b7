#pragma once
// The parts of one world step that move the world.

#include <cstdint>

namespace orveld {

/// Moves the missiles.
void update_missiles();
/// One step of every group and its members.
void update_groups();
/// Advances the map objects' animations; the number of objects looked at.
int32_t update_map_object_animations();

}  // namespace orveld

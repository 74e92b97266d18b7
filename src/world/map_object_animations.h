#pragma once
// The frame timers of the animated map objects, advanced once per world step.

#include <cstdint>

namespace orveld {

/// Advances the map objects' animations; the number of objects looked at.
int32_t update_map_object_animations();

}  // namespace orveld

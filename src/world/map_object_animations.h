#pragma once
// The frame timers of the animated map objects: started when an object
// takes its type, advanced once per world step.

#include <cstdint>

#include "world/map_object_record.h"
#include "world/object_type.h"

namespace orveld {

/// Starts an object's animation afresh for its type: a random frame and a
/// full countdown when the type is animated, frame 0 and no countdown
/// otherwise; each flame part at a random frame of its range. Draws from
/// the random generator.
void start_map_object_animation(MapObjectRecord& object, const ObjectType& type);

/// Advances the map objects' animations; the number of objects looked at.
int32_t update_map_object_animations();

}  // namespace orveld

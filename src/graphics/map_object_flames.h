#pragma once
// The flames that burn on a map object: one picture per part, each part
// playing its row of flame frames, one frame per presented frame.

#include <cstdint>

namespace orveld {

struct MapObjectRecord;
struct ObjectType;

/// Draws each of the first `parts` flames of the object at its part's offset
/// from the object's position (additively when the additive-flames option
/// is on), and moves each part on to its next frame.
void draw_map_object_flames(uint16_t* frame, MapObjectRecord& object, const ObjectType& type, int32_t parts);

}  // namespace orveld

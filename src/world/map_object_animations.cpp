#include "world/map_object_animations.h"

#include <algorithm>

#include "world/world_tables.h"

namespace orveld {

int32_t update_map_object_animations() {
  const int32_t count = std::clamp(map_object_count, 0, kMapObjectCapacity);
  for (int32_t i = 0; i < count; ++i) {
    MapObjectRecord& o = map_objects[i];
    if (o.countdown == 0) continue;  // not animated
    if (o.countdown != 1) {
      --o.countdown;
      continue;
    }
    if (o.type < 0 || o.type >= kObjectTypeCount) continue;
    const ObjectType& type = object_types[o.type];
    if (++o.frame == type.frames) o.frame = 0;
    o.countdown = static_cast<uint16_t>(type.frame_delay);
  }
  return count;
}

}  // namespace orveld

/*
 * Starts and advances frame timers for map objects. start_map_object_animation gives an object a
 * random frame and each flame part a random frame within its range. update_map_object_animations
 * then counts each animated object down once per step and moves it to its next frame when the
 * count reaches 1.
 */
#include "world/map_object_animations.h"

#include <algorithm>

#include "common/random.h"
#include "world/flame_frame_ranges.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

// Below 2 nothing is drawn from the generator and the result is 0.
int32_t random_below(int32_t n) { return n >= 2 ? random_next() % n : 0; }

}  // namespace

void start_map_object_animation(MapObjectRecord& m, const ObjectType& t) {
  if (t.frame_delay > 0) {
    m.frame = static_cast<uint8_t>(random_below(std::clamp(int32_t{t.frames}, 0, kObjectFrames)));
    m.countdown = static_cast<uint16_t>(t.frame_delay);
  } else {
    m.countdown = 0;
    m.frame = 0;
  }
  const int32_t parts = std::clamp(int32_t{t.parts}, 0, kMaxFlameParts);
  for (int32_t p = 0; p < parts; ++p) {
    const uint8_t range = t.part_list[p].flame_range;
    // A part naming a range beyond the range table keeps frame 0.
    if (range >= flame_frame_ranges.size()) {
      m.part_frames[p] = 0;
      continue;
    }
    const FlameFrameRange r = flame_frame_ranges[range];
    // For example, a range from 3 to 6 gives 3 plus random_below(4), which is a frame from 3 to 6.
    m.part_frames[p] = static_cast<uint8_t>(r.first + random_below(r.last - r.first + 1));
  }
}

int32_t update_map_object_animations() {
  const int32_t count = std::clamp(map_object_count, 0, kMapObjectCapacity);
  for (int32_t i = 0; i < count; ++i) {
    MapObjectRecord& o = map_objects[i];
    if (o.countdown == 0) continue;  // not animated
    if (o.countdown != 1) {
      --o.countdown;
      continue;
    }
    // An object with a bad type keeps a countdown of 1, so it is looked at again on every step.
    if (o.type < 0 || o.type >= kObjectTypeCount) continue;
    const ObjectType& type = object_types[o.type];
    if (++o.frame == type.frames) o.frame = 0;
    // A type whose delay is 0 leaves the countdown at 0, which stops the animation.
    o.countdown = static_cast<uint16_t>(type.frame_delay);
  }
  return count;
}

}  // namespace orveld

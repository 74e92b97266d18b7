#include "graphics/flame_frame.h"

#include "world/flame_frame_ranges.h"

namespace orveld {

uint8_t next_flame_frame(uint8_t frame, uint8_t range_row) {
  if (range_row >= flame_frame_ranges.size()) return frame;
  // The row's second number is where its cycle ends: that frame itself is not played.
  const FlameFrameRange range = flame_frame_ranges[range_row];
  const int32_t next = frame + 1;
  return static_cast<uint8_t>(next >= range.last ? range.first : next);
}

}  // namespace orveld

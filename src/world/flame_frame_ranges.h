#pragma once
// The rows of flame frames a map object's flame can play: first and last
// frame (inclusive) in the flame sprites.

#include <array>
#include <cstdint>

namespace orveld {

struct FlameFrameRange {
  int32_t first;
  int32_t last;
};

inline constexpr std::array<FlameFrameRange, 7> flame_frame_ranges = {{
    {0, 10}, {11, 21}, {22, 32}, {33, 43}, {44, 54}, {55, 59}, {60, 73},
}};

}  // namespace orveld

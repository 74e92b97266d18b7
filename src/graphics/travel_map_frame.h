#pragma once
// Where the travel-map picture lies on the screen.

#include <cstdint>

namespace orveld {

/// The travel-map picture's place relative to the play area's origin.
struct TravelMapFrame {
  int32_t x, y, width, height;
};
/// Per display layout (0 = 640 x 480, 1 = 800 x 600).
inline constexpr TravelMapFrame travel_map_frame[2] = {{13, 13, 502, 361}, {80, 60, 502, 361}};

}  // namespace orveld

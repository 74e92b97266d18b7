#pragma once
// Local light laid over the drawn frame: the glow of a burning arrow or of a
// glowing pile warms the pixels under its light map.

#include <cstdint>

#include "graphics/screen_geometry.h"

namespace orveld {

/// Brightens the frame pixels under a light map (width x height bytes, one
/// brightening percentage per pixel, 0 none) placed at `at`, clipped to the
/// clip rectangle: green and red rise toward full, blue stays. A value past
/// the tables' 99 leaves its pixel as it is.
void apply_light_map(uint16_t* frame, const uint8_t* map, Point at, int32_t width, int32_t height);

}  // namespace orveld

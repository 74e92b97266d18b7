#pragma once
// A standing map object as the object layer draws it: its frame's sprite,
// the hover test of an attackable object, then its flames.

#include <cstdint>

#include "graphics/screen_geometry.h"

namespace orveld {

struct MapObjectRecord;

/// Draws the object with its frame's sprite at `at` (the screen position the
/// sorting found). An object with several flames keeps its palette's own
/// colours; the others are lit by the frame's light.
void draw_map_object(uint16_t* frame, MapObjectRecord& object, Point at);

}  // namespace orveld

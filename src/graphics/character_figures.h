#pragma once
// A character as the world view draws it: the body sprite of its current
// frame, and for a human its worn equipment over the body, each with its
// palette lit by the frame's light, or unchanged where the character's cell
// is locally lit.

#include <cstdint>

#include "graphics/screen_geometry.h"

namespace orveld {

/// Draws the character's body at `at` (its screen position), and a human's
/// equipment over it. Answers the body sprite drawn (for the hover test), or
/// null when its set holds none.
const uint8_t* draw_character_figure(uint16_t* frame, int32_t character, Point at);

/// Draws a human's worn equipment over its body; `unchanged_palettes`
/// keeps each set's palette as it is instead of lighting it.
void draw_character_equipment(uint16_t* frame, int32_t character, bool unchanged_palettes);

/// Adds the shadows of a human's worn equipment to the shadow spans.
void add_equipment_shadow_spans(int32_t character);

}  // namespace orveld

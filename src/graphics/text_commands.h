#pragma once
// The drawing of a queued text command.

#include <cstdint>

namespace orveld {

/// Draws a text queued in draw queue C with its font at (x, y) into the
/// frame, inside the current clip rectangle.
void draw_queued_text(uint16_t* frame, const void* font, int32_t x, int32_t y, const char* text);

}  // namespace orveld

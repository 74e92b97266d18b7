#pragma once
// The cursor pictures and the choice among them, and the travel map's regions.

#include <array>
#include <cstdint>

#include "economy/hand.h"  // CursorMode

namespace orveld {

inline constexpr int32_t kCursorSpriteCount = 11;

/// The eleven RLE16 cursor pictures (read at start-up; null until then).
extern std::array<const uint8_t*, kCursorSpriteCount> cursor_sprites;

/// The cursor picture to draw this frame.
int32_t choose_cursor_image();
/// Paints the travel map's regions into the frame.
void draw_world_map_regions(uint16_t* frame);

void reset_cursor_shapes();

}  // namespace orveld

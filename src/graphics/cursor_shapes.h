#pragma once
// The cursor pictures, one per cursor shape.

#include <array>
#include <cstdint>

#include "economy/hand.h"  // CursorMode

namespace orveld {

inline constexpr int32_t kCursorSpriteCount = 11;

/// The eleven RLE16 cursor pictures, indexed by CursorMode (read at
/// start-up; null until then).
extern std::array<const uint8_t*, kCursorSpriteCount> cursor_sprites;

void reset_cursor_shapes();

}  // namespace orveld

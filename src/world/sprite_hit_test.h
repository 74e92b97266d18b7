#pragma once
// Pixel-exact hit test of 8-bit sprites: the cursor during the world view, or
// any point the line-of-fire test sets.

#include <cstdint>

#include "common/rle_sprite.h"

namespace orveld {

/// The point tested, in screen pixels.
extern int32_t hit_test_x;
extern int32_t hit_test_y;

/// 1 when the 8-bit sprite drawn with its top-left corner at (x, y) has an
/// opaque pixel at the hit point, else 0 (outside its box, on a transparent
/// run or past its row's end). Walks only the row under the hit point.
int32_t hit_test_sprite_pixel(RleSprite sprite, int32_t x, int32_t y);

}  // namespace orveld

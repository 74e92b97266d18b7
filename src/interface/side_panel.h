#pragma once
// The side panel's inventory strip and portraits.

#include <cstdint>

namespace orveld {

/// Draws a character's inventory strip, with an arrow drawn pressed (0 none).
void draw_inventory_strip(int32_t character, int32_t pressed_arrow);

}  // namespace orveld

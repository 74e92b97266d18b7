#pragma once
// The trade screen.

#include <cstdint>

namespace orveld {

/// Draws the trade screen, with an arrow drawn pressed (0 none).
void draw_trade_screen(int32_t pressed_arrow);

}  // namespace orveld

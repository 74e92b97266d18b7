#pragma once
// The three halves of the game's mouse command, each served from the hit
// test's code under the cursor: the left click, the right click, and the
// hover when no button was clicked.

#include <cstdint>

namespace orveld {

void serve_left_click(int32_t hotspot);
void serve_right_click(int32_t hotspot);
void serve_hover(int32_t hotspot);

}  // namespace orveld

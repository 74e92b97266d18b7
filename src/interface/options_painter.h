#pragma once
// The painter of the options screen, which uses the menu's pictures.

#include <cstdint>

namespace orveld {

/// Menu picture slots of the options screen.
inline constexpr int32_t IMAGE_OPTIONS_BACKGROUND = 498;
inline constexpr int32_t IMAGE_OPTIONS_MARK = 499;

/// Drops the images queued before in this tick, queues the background and
/// marks the display choice (0 for 640 x 480, 1 for 800 x 600) and every
/// option that is on.
void draw_options_screen(int32_t display_choice);

}  // namespace orveld

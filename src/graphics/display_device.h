#pragma once
// The display device and the two display layouts.

#include <cstdint>

namespace orveld {

inline constexpr int32_t DISPLAY_MODE_640X480 = 0x111;
inline constexpr int32_t DISPLAY_MODE_800X600 = 0x114;

/// The layout, 0 = 640 x 480, 1 = 800 x 600; before the first
/// set_display_mode it holds the mode number read from the settings file.
extern int32_t display_mode_index;
extern int32_t screen_width, screen_height;
extern int32_t screen_right, screen_bottom;
/// Edges of the play area (inclusive).
extern int32_t view_left, view_right, view_top, view_bottom;
/// 16 when the screen's pixel format is 5-6-5, 15 when it is 5-5-5; pictures
/// are converted to the screen's format right after they are read.
extern int32_t colour_depth;
/// The game's own cursor, in screen pixels.
extern int32_t mouse_x, mouse_y;

/// Sets up the display in a mode (0x111 = 640 x 480, any other 800 x 600);
/// 0 on failure, with the device released.
int32_t set_display_mode(int32_t mode);
/// Releases the device and shows the system cursor again.
void release_direct_draw();
/// Moves the game cursor by the pending motion, clamped to the screen.
void apply_mouse_motion();
/// Scrolls the world view so that the point shows at the screen's middle.
void center_view_on(int32_t x, int32_t y);

void reset_display_device();

}  // namespace orveld

#pragma once
// The display device (the screen surface and the frame surface in system
// memory into which everything is drawn), the display mode, and the
// background saved under the game cursor. The layout values the mode sets
// and the camera are the view's (world/view.h).

#include <array>
#include <cstdint>

#include "world/view.h"

namespace orveld {

inline constexpr int32_t DISPLAY_MODE_640X480 = 0x111;
inline constexpr int32_t DISPLAY_MODE_800X600 = 0x114;
/// Side of the square the cursor is drawn in and its background saved from.
inline constexpr int32_t kCursorSize = 32;

// --- the device: true while the object exists ---
extern bool direct_draw;
extern bool primary_surface;
extern bool back_surface;
/// 16 when the screen's pixel format is 5-6-5, 15 when it is 5-5-5; pictures
/// are converted to the screen's format right after they are read.
extern int32_t colour_depth;

// --- the mode (written only by set_display_mode) ---
/// The layout, 0 = 640 x 480, 1 = 800 x 600; before the first
/// set_display_mode it holds the mode number read from the settings file.
extern int32_t display_mode_index;

// --- the cursor ---
/// The background under the drawn cursor, 32 x 32 pixels.
extern std::array<uint16_t, kCursorSize * kCursorSize> cursor_save_under;
/// Where the cursor was drawn in the last frame: the origin of cursor_save_under.
extern int32_t cursor_drawn_x, cursor_drawn_y;

/// Sets up the display in a mode (0x111 = 640 x 480, any other 800 x 600):
/// the layout values, the blitters' clip and pitch, then the device; 0 on
/// failure, with the device released and the layout values kept.
int32_t set_display_mode(int32_t mode);
/// Creates the device (when absent) and both surfaces at screen_width x
/// screen_height; the mode itself is not read. 0 on failure.
int32_t set_up_direct_draw(int32_t mode);
/// Releases the surfaces and the device when it exists, then shows the
/// system cursor in every case.
void release_direct_draw();
/// Moves the game cursor by the pending motion, clamped to the screen.
void apply_mouse_motion();

void reset_display_device();

}  // namespace orveld

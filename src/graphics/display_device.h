#pragma once
// The display device (the screen surface and the frame surface in system
// memory into which everything is drawn), the two display layouts with every
// screen-geometry value the rest of the game reads, the game cursor, and the
// camera over the world.

#include <array>
#include <cstdint>

#include "world/geometry.h"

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

// --- the layout (written only by set_display_mode) ---
/// The layout, 0 = 640 x 480, 1 = 800 x 600; before the first
/// set_display_mode it holds the mode number read from the settings file.
extern int32_t display_mode_index;
extern int32_t screen_width, screen_height;
/// width - 1 and height - 1: the cursor's limits and the default clip.
extern int32_t screen_right, screen_bottom;
/// Edges of the play area, where the world view is drawn (inclusive).
extern int32_t view_left, view_right, view_top, view_bottom;
extern int32_t view_width, view_height;
/// Terrain tile columns and rows the ground layer draws.
extern int32_t visible_tile_cols, visible_tile_rows;

// --- the camera ---
/// The smallest scroll position: the view keeps off the map's outer half tile.
inline constexpr int32_t kScrollMinX = kTileHalfWidth;
inline constexpr int32_t kScrollMinY = kTileHalfHeight;
/// The world pixel shown at the play area's top-left corner.
extern int32_t scroll_x, scroll_y;
/// The map's size in pixels (set by the map loader).
extern int32_t map_width_px, map_height_px;
/// The cell under the scroll position.
extern int32_t first_cell_row, first_cell_col;
/// The terrain tile under the scroll position, less one (but not below 0).
extern int32_t first_tile_row, first_tile_col;

// --- the cursor ---
/// The game's own cursor, in screen pixels.
extern int32_t mouse_x, mouse_y;
/// The background under the drawn cursor, 32 x 32 pixels.
extern std::array<uint16_t, kCursorSize * kCursorSize> cursor_save_under;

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
/// Scrolls the world view so that the point (in the coordinates of
/// characters' drawn positions) shows at the middle of the screen, as far as
/// the map's edges allow.
void center_view_on(int32_t x, int32_t y);

void reset_display_device();

}  // namespace orveld

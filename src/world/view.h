#pragma once
// The view: the screen layout that the display mode sets (the screen and the
// play area, where the world is drawn) and the camera over the world. The
// rules read it to place characters on the screen; the renderers and the
// interface draw by it.

#include <cstdint>

#include "world/geometry.h"

namespace orveld {

// --- the layout (written only when the display mode is set) ---
extern int32_t screen_width, screen_height;
/// width - 1 and height - 1: the cursor's limits and the default clip.
extern int32_t screen_right, screen_bottom;
/// Edges of the play area, where the world view is drawn (inclusive).
extern int32_t view_left, view_right, view_top, view_bottom;
extern int32_t view_width, view_height;
/// Terrain tile columns and rows the ground layer draws.
extern int32_t visible_tile_cols, visible_tile_rows;
/// The inventory strip along the play area's bottom, as the interface
/// pictures of its slots and arrows size it.
extern int32_t strip_slot_width, strip_arrow_width, strip_arrow_height;
extern int32_t strip_first_slot_x, strip_top;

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

/// The two layouts: 640 x 480 (0) and 800 x 600 (1).
struct ScreenLayout {
  int32_t width, height;
  int32_t view_left, view_bottom;
  // What is added to the play area's size in tiles; the two layouts differ.
  int32_t extra_tile_cols, extra_tile_rows;
};
inline constexpr ScreenLayout kScreenLayouts[2] = {
    {640, 480, 112, 444, 3, 4},
    {800, 600, 140, 555, 4, 3},
};

/// Sets every layout value from a layout.
void apply_screen_layout(const ScreenLayout& layout);
/// Scrolls the world view so that the point (in the coordinates of
/// characters' drawn positions) shows at the middle of the screen, as far as
/// the map's edges allow.
void center_view_on(int32_t x, int32_t y);
/// Scrolls the world view to (x, y), kept off the map's margin and, failing
/// that, within its far edges, and finds the first visible cell and tile.
void scroll_view_to(int32_t x, int32_t y);

void reset_view();

}  // namespace orveld

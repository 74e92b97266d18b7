/*
 * Keeps the screen and play-area geometry and the scroll position as globals. apply_screen_layout
 * derives the play area and the visible tile counts from a layout. scroll_view_to clamps a
 * position to the map and records the first cell and tile it shows. It reads view_width,
 * view_height and the map's pixel size, so those must be set before scrolling. All of it is zeroed
 * and digested through the state entry.
 */
#include "world/view.h"

#include "common/state_registry.h"
#include "world/geometry.h"

namespace orveld {

int32_t screen_width = 0, screen_height = 0;
int32_t screen_right = 0, screen_bottom = 0;
int32_t view_left = 0, view_right = 0, view_top = 0, view_bottom = 0;
int32_t view_width = 0, view_height = 0;
int32_t visible_tile_cols = 0, visible_tile_rows = 0;
int32_t strip_slot_width = 0, strip_arrow_width = 0, strip_arrow_height = 0;
int32_t strip_first_slot_x = 0, strip_top = 0;

int32_t scroll_x = 0, scroll_y = 0;
int32_t map_width_px = 0, map_height_px = 0;
int32_t first_cell_row = 0, first_cell_col = 0;
int32_t first_tile_row = 0, first_tile_col = 0;

namespace {

// The scroll position on one axis: not before the map's margin, and
// otherwise not past the map's far edge.
int32_t clamped_scroll(int32_t scroll, int32_t margin, int32_t view_size, int32_t map_size) {
  // Margin 0, view 640, map 1000: scroll 500 is past the far edge (1140 > 1000) and becomes 360;
  // scroll -20 becomes 0.
  if (scroll < margin) return margin;
  if (scroll + view_size > map_size) return map_size - view_size;
  return scroll;
}

}  // namespace

void apply_screen_layout(const ScreenLayout& l) {
  view_top = 0;
  screen_width = l.width;
  screen_height = l.height;
  screen_right = l.width - 1;
  screen_bottom = l.height - 1;
  view_left = l.view_left;
  // The play area always reaches the screen's right edge and starts at its top.
  view_right = screen_right;
  view_bottom = l.view_bottom;
  view_height = view_bottom - view_top + 1;
  view_width = view_right - view_left + 1;
  // Whole tiles across plus the layout's extra columns; rows are counted in half tile heights.
  visible_tile_cols = view_width / kTileWidth + l.extra_tile_cols;
  visible_tile_rows = view_height / kTileHalfHeight + l.extra_tile_rows;
}

void center_view_on(int32_t x, int32_t y) {
  // Centres on half the screen's size, not the play area's, before clamping.
  scroll_view_to(x - screen_width / 2, y - screen_height / 2);
}

void scroll_view_to(int32_t x, int32_t y) {
  scroll_x = clamped_scroll(x, kScrollMinX, view_width, map_width_px);
  scroll_y = clamped_scroll(y, kScrollMinY, view_height, map_height_px);
  const Cell cell = find_cell_at_pixel({scroll_x, scroll_y});
  first_cell_row = cell.row;
  first_cell_col = cell.col;
  // The ground layer starts a tile early, so that the tiles reaching into
  // the corner are drawn.
  const Cell tile = find_tile_at_pixel({scroll_x, scroll_y});
  // Row or column 0 stays 0, so the start never goes below the map.
  first_tile_row = tile.row != 0 ? tile.row - 1 : 0;
  first_tile_col = tile.col != 0 ? tile.col - 1 : 0;
}

void reset_view() {
  screen_width = screen_height = screen_right = screen_bottom = 0;
  view_left = view_right = view_top = view_bottom = view_width = view_height = 0;
  visible_tile_cols = visible_tile_rows = 0;
  strip_slot_width = strip_arrow_width = strip_arrow_height = 0;
  strip_first_slot_x = strip_top = 0;
  // The map size is zeroed too, so it must be set again before the next scroll.
  scroll_x = scroll_y = map_width_px = map_height_px = 0;
  first_cell_row = first_cell_col = first_tile_row = first_tile_col = 0;
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(screen_width, screen_height, screen_right, screen_bottom);
  d.add_all(view_left, view_right, view_top, view_bottom, view_width, view_height);
  d.add_all(strip_slot_width, strip_arrow_width, strip_arrow_height, strip_first_slot_x, strip_top);
  d.add_all(visible_tile_cols, visible_tile_rows, scroll_x, scroll_y, map_width_px, map_height_px);
  d.add_all(first_cell_row, first_cell_col, first_tile_row, first_tile_col);
}

const StateEntry kState{"view", reset_view, digest_state};

}  // namespace

}  // namespace orveld

#include "graphics/display_device.h"

#include <algorithm>

#include "common/state_registry.h"
#include "graphics/blitter_state.h"
#include "platform/backend.h"
#include "platform/cursor.h"
#include "shell/input_capture.h"
#include "world/geometry.h"

namespace orveld {

bool direct_draw = false;
bool primary_surface = false;
bool back_surface = false;
int32_t colour_depth = 15;

int32_t display_mode_index = 0;
int32_t screen_width = 0, screen_height = 0;
int32_t screen_right = 0, screen_bottom = 0;
int32_t view_left = 0, view_right = 0, view_top = 0, view_bottom = 0;
int32_t view_width = 0, view_height = 0;
int32_t visible_tile_cols = 0, visible_tile_rows = 0;

int32_t scroll_x = 0, scroll_y = 0;
int32_t map_width_px = 0, map_height_px = 0;
int32_t first_cell_row = 0, first_cell_col = 0;
int32_t first_tile_row = 0, first_tile_col = 0;

int32_t mouse_x = 0, mouse_y = 0;
std::array<uint16_t, kCursorSize * kCursorSize> cursor_save_under{};

namespace {

/// Full screen, exclusive, reboot allowed, mode X allowed.
constexpr uint32_t kExclusiveLevel = platform::DDSCL_EXCLUSIVE_FULLSCREEN;

struct Layout {
  int32_t width, height;
  int32_t view_left, view_bottom;
  // What is added to the play area's size in tiles; the two layouts differ.
  int32_t extra_tile_cols, extra_tile_rows;
};
constexpr Layout kLayouts[2] = {
    {640, 480, 112, 444, 3, 4},
    {800, 600, 140, 555, 4, 3},
};

void apply_layout(const Layout& l) {
  view_top = 0;
  screen_width = l.width;
  screen_height = l.height;
  screen_right = l.width - 1;
  screen_bottom = l.height - 1;
  view_left = l.view_left;
  view_right = screen_right;
  view_bottom = l.view_bottom;
  view_height = view_bottom - view_top + 1;
  view_width = view_right - view_left + 1;
  visible_tile_cols = view_width / 116 + l.extra_tile_cols;
  visible_tile_rows = view_height / 32 + l.extra_tile_rows;
}

void release_surfaces(platform::DisplayDevice& display) {
  if (primary_surface || back_surface) display.release_surfaces();
  primary_surface = back_surface = false;
}

// A failure after the device exists releases everything.
int32_t fail_set_up() {
  release_direct_draw();
  return 0;
}

// The scroll position on one axis: centred on the point, not before the
// map's margin, and otherwise not past the map's far edge.
int32_t centred_scroll(int32_t point, int32_t screen_size, int32_t margin, int32_t view_size,
                       int32_t map_size) {
  const int32_t scroll = point - screen_size / 2;
  if (scroll < margin) return margin;
  if (scroll + view_size > map_size) return map_size - view_size;
  return scroll;
}

}  // namespace

int32_t set_display_mode(int32_t mode) {
  click_latch = 0;
  release_direct_draw();
  display_mode_index = mode == DISPLAY_MODE_640X480 ? 0 : 1;
  apply_layout(kLayouts[display_mode_index]);
  set_clip_rect(0, 0, screen_right, screen_bottom);
  set_surface_pitch(screen_width);
  if (!set_up_direct_draw(mode)) return 0;
  cursor_save_under.fill(0);
  return 1;
}

int32_t set_up_direct_draw(int32_t) {
  platform::DisplayDevice& display = platform::backend().display();
  if (!direct_draw) {
    platform::show_cursor(false);
    if (!display.create()) return 0;  // nothing to release
    direct_draw = true;
    if (!display.set_cooperative_level(kExclusiveLevel)) return fail_set_up();
  }
  release_surfaces(display);
  if (!display.set_display_mode(screen_width, screen_height, 16)) return fail_set_up();
  if (!display.create_primary_surface()) return fail_set_up();
  primary_surface = true;
  colour_depth = display.primary_green_mask() == 0x7E0 ? 16 : 15;
  if (!display.create_back_surface(screen_width, screen_height)) return fail_set_up();
  back_surface = true;
  return 1;
}

void release_direct_draw() {
  if (direct_draw) {
    platform::DisplayDevice& display = platform::backend().display();
    release_surfaces(display);
    display.release();
    direct_draw = false;
  }
  platform::show_cursor(true);
}

void apply_mouse_motion() {
  mouse_x = std::clamp(mouse_x + mouse_dx, 0, screen_right);
  mouse_y = std::clamp(mouse_y + mouse_dy, 0, screen_bottom);
  mouse_dx = mouse_dy = 0;
}

void center_view_on(int32_t x, int32_t y) {
  scroll_x = centred_scroll(x, screen_width, 58, view_width, map_width_px);
  scroll_y = centred_scroll(y, screen_height, 32, view_height, map_height_px);
  const Cell cell = find_cell_at_pixel({scroll_x, scroll_y});
  first_cell_row = cell.row;
  first_cell_col = cell.col;
  const Cell tile = find_tile_at_pixel({scroll_x, scroll_y});
  first_tile_row = tile.row != 0 ? tile.row - 1 : 0;
  first_tile_col = tile.col != 0 ? tile.col - 1 : 0;
}

void reset_display_device() {
  direct_draw = primary_surface = back_surface = false;
  colour_depth = 15;
  display_mode_index = screen_width = screen_height = screen_right = screen_bottom = 0;
  view_left = view_right = view_top = view_bottom = view_width = view_height = 0;
  visible_tile_cols = visible_tile_rows = 0;
  scroll_x = scroll_y = map_width_px = map_height_px = 0;
  first_cell_row = first_cell_col = first_tile_row = first_tile_col = 0;
  mouse_x = mouse_y = 0;
  cursor_save_under.fill(0);
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(direct_draw, primary_surface, back_surface, colour_depth, display_mode_index);
  d.add_all(screen_width, screen_height, screen_right, screen_bottom);
  d.add_all(view_left, view_right, view_top, view_bottom, view_width, view_height);
  d.add_all(visible_tile_cols, visible_tile_rows, scroll_x, scroll_y, map_width_px, map_height_px);
  d.add_all(first_cell_row, first_cell_col, first_tile_row, first_tile_col, mouse_x, mouse_y);
  d.add(cursor_save_under);
}

const StateEntry kState{"display_device", reset_display_device, digest_state};

}  // namespace

}  // namespace orveld

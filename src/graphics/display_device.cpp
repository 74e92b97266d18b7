#include "graphics/display_device.h"

#include <algorithm>
#include <string>

#include "platform/backend.h"
#include "platform/call_log.h"
#include "platform/cursor.h"
#include "shell/input_capture.h"

namespace orveld {

int32_t display_mode_index = 0;
int32_t screen_width = 0, screen_height = 0;
int32_t screen_right = 0, screen_bottom = 0;
int32_t view_left = 0, view_right = 0, view_top = 0, view_bottom = 0;
int32_t mouse_x = 0, mouse_y = 0;
int32_t colour_depth = 15;

namespace {
bool g_device_created = false;

struct Layout {
  int32_t width, height, view_left, view_bottom;
};
constexpr Layout kLayouts[2] = {{640, 480, 112, 444}, {800, 600, 140, 555}};
}  // namespace

// TODO(orveld): the camera fields, the clip rectangle and pitch of the
// blitters, the pixel format and the cursor background.
int32_t set_display_mode(int32_t mode) {
  platform::log_call("set_display_mode " + std::to_string(mode));
  click_latch = 0;
  release_direct_draw();
  display_mode_index = mode == DISPLAY_MODE_640X480 ? 0 : 1;
  const Layout& l = kLayouts[display_mode_index];
  screen_width = l.width;
  screen_height = l.height;
  screen_right = l.width - 1;
  screen_bottom = l.height - 1;
  view_left = l.view_left;
  view_right = screen_right;
  view_top = 0;
  view_bottom = l.view_bottom;

  platform::DisplayDevice& display = platform::backend().display();
  platform::show_cursor(false);
  if (!display.create()) return 0;
  g_device_created = true;
  if (display.set_cooperative_level(platform::DDSCL_EXCLUSIVE_FULLSCREEN) &&
      display.set_display_mode(screen_width, screen_height, 16) &&
      display.create_primary_surface()) {
    colour_depth = display.primary_green_mask() == 0x7E0 ? 16 : 15;
    if (display.create_back_surface(screen_width, screen_height)) return 1;
  }
  release_direct_draw();
  return 0;
}

void release_direct_draw() {
  platform::log_call("release_direct_draw");
  if (g_device_created) platform::backend().display().release();
  g_device_created = false;
  platform::show_cursor(true);
}

void apply_mouse_motion() {
  mouse_x = std::clamp(mouse_x + mouse_dx, 0, screen_right);
  mouse_y = std::clamp(mouse_y + mouse_dy, 0, screen_bottom);
  mouse_dx = mouse_dy = 0;
}

// TODO(orveld): scroll the view.
void center_view_on(int32_t x, int32_t y) {
  platform::log_call("center_view_on " + std::to_string(x) + "," + std::to_string(y));
}

void reset_display_device() {
  colour_depth = 15;
  display_mode_index = screen_width = screen_height = screen_right = screen_bottom = 0;
  view_left = view_right = view_top = view_bottom = 0;
  mouse_x = mouse_y = 0;
  g_device_created = false;
}

}  // namespace orveld

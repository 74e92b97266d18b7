/*
 * Switches display modes and manages the device's lifetime. set_display_mode releases any device,
 * applies the chosen screen layout, points the blitters' clip and pitch at the whole screen, then
 * creates the device and both surfaces through the platform backend. The flags direct_draw,
 * primary_surface and back_surface record what exists, so the release paths free only what was
 * made. This state, with the cursor's save-under, is reset and digested through the state
 * registry.
 */
#include "graphics/display_device.h"

#include <algorithm>

#include "common/state_registry.h"
#include "graphics/blitter_state.h"
#include "platform/backend.h"
#include "platform/cursor.h"
#include "services/input_capture.h"
#include "world/geometry.h"

namespace orveld {

bool direct_draw = false;
bool primary_surface = false;
bool back_surface = false;
int32_t colour_depth = 15;

int32_t display_mode_index = 0;
std::array<uint16_t, kCursorSize * kCursorSize> cursor_save_under{};
int32_t cursor_drawn_x = 0, cursor_drawn_y = 0;

namespace {

/// Full screen, exclusive, reboot allowed, mode X allowed.
constexpr uint32_t kExclusiveLevel = platform::DDSCL_EXCLUSIVE_FULLSCREEN;

// Both surfaces are released together once either exists, and both flags are cleared whether or
// not anything was freed.
void release_surfaces(platform::DisplayDevice& display) {
  if (primary_surface || back_surface) display.release_surfaces();
  primary_surface = back_surface = false;
}

// A failure after the device exists releases everything.
int32_t fail_set_up() {
  release_direct_draw();
  return 0;
}

}  // namespace

int32_t set_display_mode(int32_t mode) {
  click_latch = 0;
  release_direct_draw();
  // Only 0x111 chooses layout 0; every other value chooses the 800 x 600 layout.
  display_mode_index = mode == DISPLAY_MODE_640X480 ? 0 : 1;
  apply_screen_layout(kScreenLayouts[display_mode_index]);
  set_clip_rect(0, 0, screen_right, screen_bottom);
  set_surface_pitch(screen_width);
  // On failure the layout, clip and pitch already set stay as they are; only a success clears the
  // cursor's save-under.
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
  // Existing surfaces are released before the mode changes, so a call with the device already
  // present rebuilds both surfaces at the new size.
  release_surfaces(display);
  if (!display.set_display_mode(screen_width, screen_height, 16)) return fail_set_up();
  if (!display.create_primary_surface()) return fail_set_up();
  primary_surface = true;
  // A green mask of 0x7E0 means six green bits (5-6-5), giving depth 16; any other mask is taken
  // as 5-5-5.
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
  // The system cursor is shown again even when no device existed, undoing the hide done before the
  // device is created.
  platform::show_cursor(true);
}

void apply_mouse_motion() {
  mouse_x = std::clamp(mouse_x + mouse_dx, 0, screen_right);
  mouse_y = std::clamp(mouse_y + mouse_dy, 0, screen_bottom);
  // The pending motion is zeroed so that each motion moves the cursor only once.
  mouse_dx = mouse_dy = 0;
}

void reset_display_device() {
  direct_draw = primary_surface = back_surface = false;
  colour_depth = 15;
  display_mode_index = 0;
  cursor_save_under.fill(0);
  cursor_drawn_x = cursor_drawn_y = 0;
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(direct_draw, primary_surface, back_surface, colour_depth, display_mode_index);
  d.add_all(cursor_save_under, cursor_drawn_x, cursor_drawn_y);
}

const StateEntry kState{"display_device", reset_display_device, digest_state};

}  // namespace

}  // namespace orveld

#pragma once
// The screens outside the game on a started game at 640 x 480, ticked one
// by one with the game cursor put where a test wants it.

#include "common/step_trace.h"
#include "fixtures/hero_creation_pictures.h"
#include "fixtures/menu_screen_art.h"
#include "fixtures/screen_picture_writer.h"
#include "graphics/display_device.h"
#include "interface/button_rects.h"
#include "platform/messages.h"
#include "services/input_capture.h"
#include "shell/game_tick.h"
#include "shell/window_procedure.h"
#include "shell_fixture.h"

namespace orveld::test {

class MenuScreenTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start();
    fixtures::write_save_screen_file(dir.path(), 0);
    dir.write("INTR640R.RES", fixtures::InterfaceFileBuilder{}.bytes());
    // New game opens the hero-creation screen, whose pictures must be there.
    dir.write("NEWH640R.RES", fixtures::write_hero_creation_file(0));
    enable_step_trace(true);
  }
  /// Puts the game cursor on a point, or in the middle of a button in the
  /// layout in use.
  void point_at(int32_t x, int32_t y) {
    mouse_x = x;
    mouse_y = y;
  }
  void point_at(const ButtonRect* list, int32_t button) {
    const LayoutRect& r = list[button].layout[display_mode_index == 0 ? 0 : 1];
    point_at((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
  }
  /// One game tick; the buttons (MOUSE_LEFT, MOUSE_RIGHT) are pressed where
  /// the cursor is before it and released after it.
  void tick(int32_t buttons = 0) {
    // The release of an earlier press is seen, as a tick in between would
    // see it, so that every press here is a click of its own.
    latch_clicks();
    const int32_t at = platform::make_point_lparam(mouse_x, mouse_y);
    if (buttons & MOUSE_LEFT) handle_window_message(0, platform::WM_LBUTTONDOWN, 0, at);
    if (buttons & MOUSE_RIGHT) handle_window_message(0, platform::WM_RBUTTONDOWN, 0, at);
    run_game_tick();
    if (buttons & MOUSE_LEFT) handle_window_message(0, platform::WM_LBUTTONUP, 0, at);
    if (buttons & MOUSE_RIGHT) handle_window_message(0, platform::WM_RBUTTONUP, 0, at);
  }
  void click(const ButtonRect* list, int32_t button, int32_t buttons = MOUSE_LEFT) {
    point_at(list, button);
    tick(buttons);
  }
  bool traced_step(const std::string& step) const { return trace_index(step) != -1; }
};

}  // namespace orveld::test

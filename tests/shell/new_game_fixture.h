#pragma once
// The new-game data set read by the start-up load in a display mode, the
// step trace on, and clicks and hovers on the hero-creation buttons.

#include <cstring>
#include <string>
#include <vector>

#include "common/step_trace.h"
#include "data/resource_files.h"
#include "data/shutdown_capture.h"
#include "fixtures/new_game_data_set.h"
#include "graphics/display_device.h"
#include "services/data_directories.h"
#include "services/input_capture.h"
#include "shell/hero_creation.h"
#include "shell/hero_creation_buttons.h"
#include "shell/screen_states.h"
#include "world/world_tables.h"

namespace orveld::test {

class NewGameTest : public ShutdownCaptureTest {
 protected:
  void SetUp() override {
    ShutdownCaptureTest::SetUp();
    fixtures::write_new_game_data_set(dir.path());
    std::strcpy(disc_data_dir, "ORVELD\\");
  }
  /// The start-up load in a display mode; false when either fails.
  bool start(int32_t mode = DISPLAY_MODE_640X480) {
    if (set_display_mode(mode) != 1 || load_startup_data() != 1) return false;
    enable_step_trace(true);
    return true;
  }
  /// The hero-creation screen as New game opens it, for hero 0.
  static void open_hero_creation() {
    hero = 0;
    screen_state = SCREEN_NEW_HERO;
    prepare_hero_creation();
  }
  /// Puts the cursor in the middle of a hero-creation button.
  static void point_at(int32_t button) {
    const LayoutRect& r = hero_creation_buttons[button].layout[display_mode_index == 1 ? 1 : 0];
    mouse_x = (r.x0 + r.x1) / 2;
    mouse_y = (r.y0 + r.y1) / 2;
  }
  /// One tick of state 2 with a left click on the button.
  static void click(int32_t button) {
    point_at(button);
    mouse_clicks = MOUSE_LEFT;
    serve_hero_creation();
    mouse_clicks = 0;
  }
  /// One tick of state 2 with the cursor resting on the button.
  static void hover(int32_t button) {
    point_at(button);
    serve_hero_creation();
  }
  static std::vector<std::string> steps_after(void (*act)(int32_t), int32_t button) {
    clear_step_trace();
    act(button);
    return traced_steps();
  }
};

}  // namespace orveld::test

#include "shell/options_screen.h"

#include "common/step_trace.h"
#include "data/flame_sprites.h"
#include "graphics/display_device.h"
#include "interface/menu_screen_buttons.h"
#include "interface/options_painter.h"
#include "services/disc_music.h"
#include "services/input_capture.h"
#include "services/options.h"
#include "shell/screen_states.h"
#include "shell/settings.h"

namespace orveld {
namespace {

// options_copy's element for the display choice.
constexpr int32_t kDisplayChoice = 1;

void draw_screen(int32_t display_choice) {
  trace_step("draw_options_screen", display_choice);
  draw_options_screen(display_choice);
}

// The display mode number of the layout in use.
int32_t mode_in_use() {
  return display_mode_index == 0 ? DISPLAY_MODE_640X480 : DISPLAY_MODE_800X600;
}

// OK: the options take effect and are written to the settings file. True
// when the resolution was changed or its change failed: the menu is then
// entered with its pictures read again for the new width, and this screen
// is not drawn again.
bool apply_options() {
  screen_state = SCREEN_ENTER_MENU;
  return_state = SCREEN_OPTIONS;
  if (option_additive_flames != options_copy[0]) {
    trace_step("load_flame_sprites");
    load_flame_sprites();  // prepared anew for the other drawing mode
  }
  if (option_music != options_copy[4]) {
    if (option_music != 0) {
      trace_step("resume_cd_music");
      resume_cd_music();
    } else {
      trace_step("stop_cd_music");
      stop_cd_music();
    }
  }
  bool mode_changed = false;
  if (options_copy[kDisplayChoice] != display_mode_index) {
    const int32_t mode = screen_width == 640 ? DISPLAY_MODE_800X600 : DISPLAY_MODE_640X480;
    options_copy[kDisplayChoice] = mode;
    trace_step("set_display_mode", mode);
    if (!set_display_mode(mode)) screen_state = SCREEN_FATAL;
    return_state = SCREEN_GAME;
    mode_changed = true;
  }
  if (screen_state != SCREEN_FATAL) {
    trace_step("write_settings_file", mode_in_use());
    write_settings_file(mode_in_use());
  }
  return mode_changed;
}

}  // namespace

void open_options_screen() {
  screen_state = SCREEN_OPTIONS;
  options_copy[0] = option_additive_flames;
  options_copy[kDisplayChoice] = display_mode_index;
  options_copy[2] = option_day_night;
  options_copy[3] = option_night_lights;
  options_copy[4] = option_music;
  options_copy[5] = option_shadows;
  options_copy[6] = option_sound_effects;
  draw_screen(display_mode_index);
}

void serve_options_screen() {
  if (mouse_clicks == 0) return;  // either button acts here
  const int32_t button = button_under_cursor(options_buttons);
  switch (button) {
    case OPTIONS_640X480:
    case OPTIONS_800X600:
      options_copy[kDisplayChoice] = button;  // takes effect with OK
      break;
    case OPTIONS_ADDITIVE_FLAMES:
    case OPTIONS_SHADOWS:
    case OPTIONS_DAY_NIGHT:
    case OPTIONS_NIGHT_LIGHTS:
    case OPTIONS_MUSIC:
    case OPTIONS_SOUND_EFFECTS: {
      int32_t& option = *switched_option(button);
      option = option == 0 ? 1 : 0;
      break;
    }
    case OPTIONS_OK:
      if (apply_options()) return;
      break;
    case OPTIONS_CANCEL:
      cancel_options_screen();
      break;
    default:
      break;
  }
  draw_screen(options_copy[kDisplayChoice]);
}

}  // namespace orveld

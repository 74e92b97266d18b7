#pragma once
// The buttons of the screens outside the game: the main menu, the ten save
// slots of the load and save screens, and the options screen. The screens
// find the button under the cursor in them; their painters place pictures
// and texts at the buttons' top-left corners.

#include <cstdint>

#include "interface/button_rects.h"

namespace orveld {

enum MainMenuButton : int32_t {
  MENU_CONTINUE = 0,
  MENU_SAVE = 1,
  MENU_LOAD = 2,
  MENU_NEW_GAME = 3,
  MENU_OPTIONS = 4,
  MENU_EXIT = 5,
};
inline constexpr int32_t kMainMenuButtonCount = 6;

enum OptionsButton : int32_t {
  OPTIONS_640X480 = 0,
  OPTIONS_800X600 = 1,
  OPTIONS_ADDITIVE_FLAMES = 2,
  OPTIONS_SHADOWS = 3,
  OPTIONS_DAY_NIGHT = 4,
  OPTIONS_NIGHT_LIGHTS = 5,
  OPTIONS_MUSIC = 6,
  OPTIONS_SOUND_EFFECTS = 7,
  OPTIONS_OK = 8,
  OPTIONS_CANCEL = 9,
};
inline constexpr int32_t kOptionsButtonCount = 10;

/// Each list ends with button_list_end.
extern const ButtonRect main_menu_buttons[kMainMenuButtonCount + 1];
/// Slot k is button k.
extern const ButtonRect save_slot_buttons[11];
extern const ButtonRect options_buttons[kOptionsButtonCount + 1];

/// The live option that an options switch (buttons 2 to 7) turns on and
/// off, or null for the other buttons.
int32_t* switched_option(int32_t button);

/// A button's rectangle in the layout in use.
const LayoutRect& button_in_layout(const ButtonRect& button);
/// The first button of the list under the game cursor, or -1.
int32_t button_under_cursor(const ButtonRect* list);

}  // namespace orveld

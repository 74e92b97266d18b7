#pragma once
// The screen-state machine: which screen the game shows, and the handlers
// the game tick runs for it.

#include <cstdint>

#include "services/video_clips.h"

namespace orveld {

/// The value of `screen_state`.
enum ScreenState : int32_t {
  SCREEN_STARTING = -1,
  SCREEN_GAME = 0,
  SCREEN_MAIN_MENU = 1,
  SCREEN_NEW_HERO = 2,
  SCREEN_FATAL = 3,
  SCREEN_LOAD_GAME = 4,
  SCREEN_SAVE_GAME = 5,
  SCREEN_OPTIONS = 6,
  SCREEN_ENTER_MENU = 7,
  SCREEN_START_GAME = 8,
  SCREEN_INTRO = 9,
};

extern int32_t screen_state;
/// The menu was reached from a running game: Continue and Save are enabled.
extern int32_t game_in_progress;
/// Taken when the options screen opens: flames, display choice, day and
/// night, night lights, music, shadows, sound effects.
extern int32_t options_copy[7];

/// The menu's Continue: back to the game with its interface drawn again.
void resume_game_from_menu();
/// The options screen's Cancel: the six options as they were when it opened.
void restore_options_from_copy();
/// Cancel or Escape on the options screen: back to the menu with the options
/// as they were.
void cancel_options_screen();

/// Handlers of states 9 and 3, run once per tick; the menu screens have
/// their own modules.
void serve_intro();
void serve_fatal_state();
/// Serves what the clip player asked for (`clip_requests`): the screen
/// blanked for a clip that started; the return state taken after a clip,
/// with the side panel and inventory strip queued again in game.
void serve_clip_requests();

void reset_screen_states();

}  // namespace orveld

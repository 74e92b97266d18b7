// The screen-state machine outside the game: every transition of the menu,
// the load and save screens, the options screen, the start-up clip and the
// fatal state, from one table.

#include "data/save_slot_names.h"
#include "fixtures/data_file.h"
#include "graphics/display_device.h"
#include "interface/menu_screen_buttons.h"
#include "menu_screen_fixture.h"
#include "services/shutdown_request.h"
#include "shell/hero_creation_buttons.h"
#include "shell/options_screen.h"
#include "shell/screen_states.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

using ScreenTransitions = test::MenuScreenTest;

// Put in want_return when a row expects return_state to keep the value that return_before gave it.
constexpr int32_t kUnchanged = -99;

// One row of the table. It holds the state set before a single tick, where the pointer rests and
// which button clicks, and then the state, return state, game flag and traced steps expected after
// the tick.
struct Transition {
  const char* what;
  int32_t state;
  int32_t in_progress;
  int32_t return_before;
  const ButtonRect* list;  // null: the cursor lies on no button
  int32_t button;
  int32_t clicks;  // MOUSE_LEFT, MOUSE_RIGHT or 0
  int32_t want_state;
  int32_t want_return;  // kUnchanged: return_before
  int32_t want_in_progress;
  const char* want_step;    // a step the tick took, or null
  const char* absent_step;  // a step it must not take, or null
};

// Rows to note: menu entry reloads the menu pictures only when coming back from the load screen.
// Save without a game in progress draws the menu with nothing lit (-1) and opens no screen.
// Hovering lights a button without its click sound. A click beside the load or save slots goes to
// menu entry and remembers the screen it left. OK on the options screen, with either button,
// writes the settings. Cancel restores the copy and writes nothing.
const Transition kTransitions[] = {
    {"start-up clip without its file", SCREEN_INTRO, 1, 0, nullptr, 0, 0, SCREEN_ENTER_MENU,
     SCREEN_ENTER_MENU, 0, "serve_intro", nullptr},
    {"menu entry", SCREEN_ENTER_MENU, 0, SCREEN_LOAD_GAME, nullptr, 0, 0, SCREEN_MAIN_MENU,
     kUnchanged, 0, "load_menu_images", "queue_menu_background"},
    {"menu entry from the options", SCREEN_ENTER_MENU, 0, SCREEN_OPTIONS, nullptr, 0, 0,
     SCREEN_MAIN_MENU, kUnchanged, 0, "queue_menu_background", "load_menu_images"},
    {"menu entry on a hidden button", SCREEN_ENTER_MENU, 0, SCREEN_GAME, main_menu_buttons,
     MENU_SAVE, 0, SCREEN_MAIN_MENU, kUnchanged, 0, "draw_main_menu -1", nullptr},
    {"menu entry on a button", SCREEN_ENTER_MENU, 1, SCREEN_GAME, main_menu_buttons, MENU_SAVE, 0,
     SCREEN_MAIN_MENU, kUnchanged, 1, "draw_main_menu 1", nullptr},
    {"hovering", SCREEN_MAIN_MENU, 0, 0, main_menu_buttons, MENU_OPTIONS, 0, SCREEN_MAIN_MENU,
     kUnchanged, 0, "draw_main_menu 4", "play_sound_effect 4"},
    {"Continue in a game", SCREEN_MAIN_MENU, 1, 0, main_menu_buttons, MENU_CONTINUE, MOUSE_LEFT,
     SCREEN_GAME, kUnchanged, 1, "load_interface_images", nullptr},
    {"Continue outside a game", SCREEN_MAIN_MENU, 0, 0, main_menu_buttons, MENU_CONTINUE,
     MOUSE_LEFT, SCREEN_MAIN_MENU, kUnchanged, 0, "draw_main_menu -1", "play_sound_effect 4"},
    {"Save in a game", SCREEN_MAIN_MENU, 1, 0, main_menu_buttons, MENU_SAVE, MOUSE_LEFT,
     SCREEN_SAVE_GAME, kUnchanged, 1, "load_save_screen_images", nullptr},
    {"Save outside a game", SCREEN_MAIN_MENU, 0, 0, main_menu_buttons, MENU_SAVE, MOUSE_LEFT,
     SCREEN_MAIN_MENU, kUnchanged, 0, nullptr, "load_save_screen_images"},
    {"Load", SCREEN_MAIN_MENU, 0, 0, main_menu_buttons, MENU_LOAD, MOUSE_LEFT, SCREEN_LOAD_GAME,
     kUnchanged, 0, "draw_save_load_screen 0", nullptr},
    {"Load with the right button", SCREEN_MAIN_MENU, 0, 0, main_menu_buttons, MENU_LOAD,
     MOUSE_RIGHT, SCREEN_MAIN_MENU, kUnchanged, 0, nullptr, "load_save_screen_images"},
    {"New game", SCREEN_MAIN_MENU, 1, 0, main_menu_buttons, MENU_NEW_GAME, MOUSE_LEFT,
     SCREEN_NEW_HERO, kUnchanged, 1, "prepare_hero_creation", nullptr},
    {"Options", SCREEN_MAIN_MENU, 0, 0, main_menu_buttons, MENU_OPTIONS, MOUSE_LEFT, SCREEN_OPTIONS,
     kUnchanged, 0, "draw_options_screen 0", nullptr},
    {"a click beside the buttons", SCREEN_MAIN_MENU, 0, 0, nullptr, 0, MOUSE_LEFT, SCREEN_MAIN_MENU,
     kUnchanged, 0, "draw_main_menu -1", "play_sound_effect 4"},
    {"load screen: hovering a slot", SCREEN_LOAD_GAME, 0, 0, save_slot_buttons, 3, 0,
     SCREEN_LOAD_GAME, kUnchanged, 0, "draw_save_load_screen 0", "load_game 3"},
    {"load screen: a slot that does not load", SCREEN_LOAD_GAME, 0, 0, save_slot_buttons, 3,
     MOUSE_LEFT, SCREEN_ENTER_MENU, SCREEN_LOAD_GAME, 0, "load_game 3", nullptr},
    {"load screen: a click beside the slots", SCREEN_LOAD_GAME, 1, 0, nullptr, 0, MOUSE_LEFT,
     SCREEN_ENTER_MENU, SCREEN_LOAD_GAME, 1, nullptr, "load_game -1"},
    {"load screen: the right button", SCREEN_LOAD_GAME, 0, 0, nullptr, 0, MOUSE_RIGHT,
     SCREEN_LOAD_GAME, kUnchanged, 0, nullptr, nullptr},
    {"save screen: a slot", SCREEN_SAVE_GAME, 1, 0, save_slot_buttons, 9, MOUSE_LEFT, SCREEN_GAME,
     kUnchanged, 1, "save_game 9", nullptr},
    {"save screen: a click beside the slots", SCREEN_SAVE_GAME, 1, 0, nullptr, 0, MOUSE_LEFT,
     SCREEN_ENTER_MENU, SCREEN_SAVE_GAME, 1, nullptr, "save_game -1"},
    {"save screen: the right button", SCREEN_SAVE_GAME, 1, 0, save_slot_buttons, 2, MOUSE_RIGHT,
     SCREEN_SAVE_GAME, kUnchanged, 1, nullptr, "save_game 2"},
    {"options: OK", SCREEN_OPTIONS, 0, 0, options_buttons, OPTIONS_OK, MOUSE_LEFT,
     SCREEN_ENTER_MENU, SCREEN_OPTIONS, 0, "write_settings_file 273", nullptr},
    {"options: OK with the right button", SCREEN_OPTIONS, 1, 0, options_buttons, OPTIONS_OK,
     MOUSE_RIGHT, SCREEN_ENTER_MENU, SCREEN_OPTIONS, 1, "write_settings_file 273", nullptr},
    {"options: Cancel", SCREEN_OPTIONS, 0, 0, options_buttons, OPTIONS_CANCEL, MOUSE_LEFT,
     SCREEN_ENTER_MENU, SCREEN_OPTIONS, 0, "restore_options_from_copy", "write_settings_file 273"},
    {"options: without a click", SCREEN_OPTIONS, 0, 0, options_buttons, OPTIONS_OK, 0,
     SCREEN_OPTIONS, kUnchanged, 0, nullptr, "draw_options_screen 0"},
    {"options: a click beside the buttons", SCREEN_OPTIONS, 0, 0, nullptr, 0, MOUSE_LEFT,
     SCREEN_OPTIONS, kUnchanged, 0, "draw_options_screen 0", nullptr},
};

// Each row gets a fresh setup and exactly one tick. The tick is checked on the state, the return
// state, the game flag, one step that must appear and one that must not.
TEST_F(ScreenTransitions, FollowTheTable) {
  for (const Transition& t : kTransitions) {
    SCOPED_TRACE(t.what);
    open_options_screen();  // options_copy as the options screen takes it
    screen_state = t.state;
    game_in_progress = t.in_progress;
    return_state = t.return_before;
    if (t.list != nullptr)
      point_at(t.list, t.button);
    else
      point_at(5, 5);
    // The trace is cleared after the setup, so only the tick's own steps count. The "without a
    // click" row relies on this when it expects no redraw.
    clear_step_trace();
    tick(t.clicks);
    EXPECT_EQ(screen_state, t.want_state);
    // For kUnchanged, the expected return state is whatever the row set before the tick.
    EXPECT_EQ(return_state, t.want_return == kUnchanged ? t.return_before : t.want_return);
    EXPECT_EQ(game_in_progress, t.want_in_progress);
    if (t.want_step != nullptr) {
      EXPECT_TRUE(traced_step(t.want_step)) << t.want_step;
    }
    if (t.absent_step != nullptr) {
      EXPECT_FALSE(traced_step(t.absent_step)) << t.absent_step;
    }
    // No row may ask the program to end. The fatal message is printed to show why one did.
    EXPECT_EQ(quit_requested, 0) << fatal_message;
  }
}

TEST_F(ScreenTransitions, ExitEndsTheProgramWithoutAMessage) {
  screen_state = SCREEN_MAIN_MENU;
  point_at(main_menu_buttons, MENU_EXIT);
  // Pressed, without the release: the next window message would end the program.
  handle_window_message(0, platform::WM_LBUTTONDOWN, 0,
                        platform::make_point_lparam(mouse_x, mouse_y));
  // One game tick serves the press. The click sound must come before the shutdown request, and no
  // fatal message or code may be set.
  run_game_tick();
  EXPECT_EQ(quit_requested, 1);
  EXPECT_STREQ(fatal_message, "");
  EXPECT_EQ(fatal_code, 0);
  EXPECT_LT(trace_index("play_sound_effect 4"), trace_index("request_shutdown 0"));
}

TEST_F(ScreenTransitions, TheMenuEntryReturnsTheHeldItemThenLoadsAndDrawsTheMenu) {
  screen_state = SCREEN_ENTER_MENU;
  point_at(5, 5);
  tick();
  // This checks first that the step was traced at all. The ordering checks below only compare
  // indexes, so an untraced step could otherwise slip through.
  EXPECT_NE(trace_index("return_held_item 1"), -1);
  EXPECT_LT(trace_index("return_held_item 1"), trace_index("load_menu_images"));
  EXPECT_LT(trace_index("load_menu_images"), trace_index("draw_main_menu -1"));
}

TEST_F(ScreenTransitions, TheLoadAndSaveScreensStartOnTheSlotUnderTheCursor) {
  for (const int32_t button : {MENU_LOAD, MENU_SAVE}) {
    SCOPED_TRACE(button);
    screen_state = SCREEN_MAIN_MENU;
    // The game must be in progress, because the table shows that Save outside a game leaves the
    // menu without opening the save screen.
    game_in_progress = 1;
    // The slot rows lie under the menu's buttons: Load's middle is on slot 4,
    // Save's on slot 3.
    click(main_menu_buttons, button);
    EXPECT_EQ(save_slot, button == MENU_LOAD ? 4 : 3);
  }
}

// Hero creation opens without a description: the game shows one only for
// the choice under the pointer, and where New game lies, in either layout,
// the new screen has none. The first tick over a choice shows its text.
TEST_F(ScreenTransitions, HeroCreationShowsNoDescriptionUntilThePointerRestsOnAChoice) {
  // Menu and hero-creation files for layout 1, so that both display modes can open the creation
  // screen.
  fixtures::write_menu_file(dir.path(), 1);
  dir.write("NEWH800R.RES", fixtures::write_hero_creation_file(1));
  hero = 0;
  for (const int32_t mode : {DISPLAY_MODE_640X480, DISPLAY_MODE_800X600}) {
    SCOPED_TRACE(mode);
    ASSERT_EQ(set_display_mode(mode), 1);
    screen_state = SCREEN_MAIN_MENU;
    click(main_menu_buttons, MENU_NEW_GAME);
    ASSERT_EQ(screen_state, SCREEN_NEW_HERO);
    // Opening the screen draws it once, with nothing chosen.
    EXPECT_EQ(traced("draw_hero_creation_screen"),
              std::vector<std::string>{"draw_hero_creation_screen 0"});
    tick();
    // The pointer still rests where New game was. No choice lies there, so the first tick draws no
    // help text.
    EXPECT_EQ(traced("draw_help_text"), std::vector<std::string>{});
    point_at(hero_creation_buttons, NEW_HERO_PEOPLE_FIRST);
    tick();
    EXPECT_EQ(traced("draw_help_text"), std::vector<std::string>{"draw_help_text 0"});
    // The trace is cleared, so the next layout's checks see only its own steps.
    clear_step_trace();
  }
}

}  // namespace
}  // namespace orveld

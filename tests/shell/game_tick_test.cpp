#include "shell/game_tick.h"

#include "fixtures/item_census.h"
#include "graphics/display_device.h"
#include "interface/left_click_parts.h"
#include "interface/panel_buttons.h"
#include "interface/panels.h"
#include "interface/side_panel.h"
#include "services/disc_music.h"
#include "services/input_capture.h"
#include "services/shutdown_request.h"
#include "shell/screen_states.h"
#include "shell/settings.h"
#include "shell/window_procedure.h"
#include "game_keys.h"
#include "open_trade_scene.h"
#include "shell_fixture.h"
#include "world/character_values.h"
#include "world/party.h"

namespace orveld {
namespace {

using test::key_down;
using test::key_up;

// Ticks in game with the window procedure's input handling, no window needed.
class GameTick : public test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    screen_state = SCREEN_GAME;
    enable_step_trace(true);
  }
  // The keys the keyboard command handler received, one tick after another.
  std::vector<std::string> keys_served(int ticks) {
    std::vector<std::string> out;
    for (int i = 0; i < ticks; ++i) {
      clear_step_trace();
      run_game_tick();
      const auto keys = traced("handle_game_key");
      out.push_back(keys.empty() ? "-" : keys.front().substr(16));
      EXPECT_LE(keys.size(), 1u);
    }
    return out;
  }
};

TEST_F(GameTick, FifteenKeysAreServedOnePerTick) {
  for (uint32_t k = 0; k < 15; ++k) key_down('A' + k);
  const auto served = keys_served(16);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(served[i], std::to_string('A' + i));
  EXPECT_EQ(served[15], "-");
}

TEST_F(GameTick, SixteenKeysMakeTheRingReadAsEmpty) {
  for (uint32_t k = 0; k < 16; ++k) key_down('A' + k);
  EXPECT_EQ(keys_served(2), (std::vector<std::string>{"-", "-"}));
  // A seventeenth is the only one left.
  for (uint32_t k = 0; k < 17; ++k) key_down('A' + k);
  EXPECT_EQ(keys_served(2), (std::vector<std::string>{std::to_string('A' + 16), "-"}));
}

TEST_F(GameTick, ShiftAndCtrlBecomeHeldFlagsUntilTheirReleaseIsRead) {
  key_down(platform::VK_SHIFT);
  key_down(platform::VK_CONTROL);
  key_up(platform::VK_SHIFT);
  key_down('B');
  key_up('B');  // leaves no entry
  key_up(platform::VK_CONTROL);
  EXPECT_EQ(keys_served(1), std::vector<std::string>{"-"});
  EXPECT_EQ(shift_held, 1);
  EXPECT_EQ(keys_served(1), std::vector<std::string>{"-"});
  EXPECT_EQ(ctrl_held, 1);
  // The release entry reaches the command handler as its code.
  EXPECT_EQ(keys_served(1), std::vector<std::string>{"16"});
  EXPECT_EQ(shift_held, 0);
  EXPECT_EQ(ctrl_held, 1);
  EXPECT_EQ(keys_served(3), (std::vector<std::string>{"66", "17", "-"}));
  EXPECT_EQ(ctrl_held, 0);
}

TEST_F(GameTick, ClickLatchLetsEachPressCountInOneTick) {
  // Events between ticks: 'D' press, 'U' release, '.' a tick. The expected
  // clicked bit in each tick, as seen by the screen handlers.
  struct Case {
    const char* events;
    const char* clicks;
  };
  const Case cases[] = {
      {"D....", "1000"},         // held over several ticks: one click
      {"DU..", "10"},            // a tap between two ticks: a click in the next
      {"DUD..U..", "1000"},      // a tap and a press in one gap: one click
      {"DU.DU.DU.", "101"},      // a tap in the gap after a click: swallowed, as "D.UD."
      {"D.U.D.", "101"},         // release seen by a tick, then a new press: a click
      {"D..UD.", "100"},         // release and press again in one gap: swallowed
      {"D..UD..U.D.", "100001"}, // ...until a tick sees the button up
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.events);
    reset_input_capture();
    std::string seen;
    for (const char* e = c.events; *e; ++e) {
      if (*e == 'D') handle_window_message(0, platform::WM_LBUTTONDOWN, 0, 0);
      if (*e == 'U') handle_window_message(0, platform::WM_LBUTTONUP, 0, 0);
      if (*e == '.') {
        run_game_tick();
        seen += (mouse_clicks & MOUSE_LEFT) ? '1' : '0';
      }
    }
    EXPECT_EQ(seen, c.clicks);
  }
}

TEST_F(GameTick, EachButtonIsLatchedOnItsOwn) {
  handle_window_message(0, platform::WM_LBUTTONDOWN, 0, 0);
  run_game_tick();
  handle_window_message(0, platform::WM_RBUTTONDOWN, 0, 0);
  run_game_tick();
  EXPECT_EQ(mouse_clicks, MOUSE_RIGHT);  // left held since the first tick, right new
  run_game_tick();
  EXPECT_EQ(mouse_clicks, 0);
}

// A tap of one button is served while the other is held: its latch bit
// is its own.
TEST_F(GameTick, ATapIsServedBesideAHeldButton) {
  handle_window_message(0, platform::WM_LBUTTONDOWN, 0, 0);
  run_game_tick();
  handle_window_message(0, platform::WM_RBUTTONDOWN, 0, 0);
  handle_window_message(0, platform::WM_RBUTTONUP, 0, 0);
  run_game_tick();
  EXPECT_EQ(mouse_clicks, MOUSE_RIGHT);
  EXPECT_EQ(mouse_held, MOUSE_LEFT);
  run_game_tick();
  EXPECT_EQ(mouse_clicks, 0);
  EXPECT_EQ(click_latch, MOUSE_LEFT);  // the right button's latch let go
}

TEST_F(GameTick, CursorMotionIsAppliedClampedToTheScreen) {
  ASSERT_EQ(set_display_mode(DISPLAY_MODE_640X480), 1);
  mouse_x = 600;
  mouse_y = 10;
  handle_window_message(0, platform::WM_MOUSEMOVE, 0, platform::make_point_lparam(700, 0));
  mouse_dy = -50;  // beyond the top edge
  run_game_tick();
  EXPECT_EQ(mouse_x, 639);
  EXPECT_EQ(mouse_y, 0);
  EXPECT_EQ(mouse_dx, 0);
  EXPECT_EQ(mouse_dy, 0);
}

TEST_F(GameTick, EscapeIsServedByTheStateAndTheNewStateRunsInTheSameTick) {
  struct Case {
    int32_t state;
    int32_t panel;
    int32_t in_progress;
    int32_t want_state;
    int32_t want_return;
    int32_t want_in_progress;
    const char* handler_run;  // step of the handler that ran this tick
  };
  const Case cases[] = {
      {SCREEN_GAME, PANEL_NONE, 0, SCREEN_MAIN_MENU, SCREEN_GAME, 1, "serve_menu_entry"},
      {SCREEN_GAME, PANEL_DIALOGUE, 0, SCREEN_GAME, -9, 0, "handle_game_mouse"},
      {SCREEN_GAME, PANEL_MAP, 0, SCREEN_GAME, -9, 0, "handle_game_mouse"},
      {SCREEN_MAIN_MENU, PANEL_NONE, 0, SCREEN_MAIN_MENU, -9, 0, "serve_main_menu"},
      {SCREEN_MAIN_MENU, PANEL_NONE, 1, SCREEN_GAME, -9, 1, "handle_game_mouse"},
      {SCREEN_NEW_HERO, PANEL_NONE, 1, SCREEN_MAIN_MENU, SCREEN_NEW_HERO, 0, "serve_menu_entry"},
      {SCREEN_LOAD_GAME, PANEL_NONE, 1, SCREEN_MAIN_MENU, SCREEN_SAVE_GAME, 1, "serve_menu_entry"},
      {SCREEN_SAVE_GAME, PANEL_NONE, 1, SCREEN_MAIN_MENU, SCREEN_SAVE_GAME, 1, "serve_menu_entry"},
      {SCREEN_OPTIONS, PANEL_NONE, 0, SCREEN_MAIN_MENU, SCREEN_OPTIONS, 0, "serve_menu_entry"},
      {SCREEN_FATAL, PANEL_NONE, 0, SCREEN_FATAL, -9, 0, "serve_fatal_state"},
      {SCREEN_ENTER_MENU, PANEL_NONE, 0, SCREEN_MAIN_MENU, -9, 0, "serve_menu_entry"},
      {SCREEN_START_GAME, PANEL_NONE, 0, SCREEN_START_GAME, -9, 0, "serve_new_game_start"},
      {SCREEN_INTRO, PANEL_NONE, 0, SCREEN_ENTER_MENU, SCREEN_ENTER_MENU, 0, "serve_intro"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state * 100 + c.panel);
    screen_state = c.state;
    open_panel = c.panel;
    journal_scroll = 4;
    game_in_progress = c.in_progress;
    return_state = -9;
    reset_shutdown_request();  // continuing the game asks for pictures there are none of
    clear_step_trace();
    key_down(platform::VK_ESCAPE);
    run_game_tick();
    EXPECT_EQ(screen_state, c.want_state);
    EXPECT_EQ(return_state, c.want_return);
    EXPECT_EQ(game_in_progress, c.want_in_progress);
    EXPECT_NE(trace_index(c.handler_run), -1);
    EXPECT_TRUE(traced("handle_game_key").empty());  // Escape never reaches the commands
  }
}

TEST_F(GameTick, EscapeInGameReturnsTheHeldItemAndClosesAPanelButNotTheDialogue) {
  open_panel = PANEL_DIALOGUE;
  key_down(platform::VK_ESCAPE);
  run_game_tick();
  EXPECT_EQ(open_panel, PANEL_DIALOGUE);
  EXPECT_EQ(trace_index("return_held_item 1"), 0);
  EXPECT_EQ(trace_index("restore_inventory_strip"), -1);

  open_panel = PANEL_MAP;
  journal_scroll = 3;
  key_down(platform::VK_ESCAPE);
  key_down(platform::VK_ESCAPE);
  run_game_tick();
  EXPECT_EQ(open_panel, PANEL_NONE);
  EXPECT_EQ(journal_scroll, 0);
  EXPECT_NE(trace_index("restore_inventory_strip"), -1);
  EXPECT_EQ(screen_state, SCREEN_GAME);
  run_game_tick();  // the second Escape goes to the menu, entered in the same tick
  EXPECT_EQ(screen_state, SCREEN_MAIN_MENU);
  EXPECT_EQ(game_in_progress, 1);
}

// The hero offered his blade to a villager, then a click on the second
// member's portrait passed the trade to that member (the offer leaves the
// hero's backpack): Escape cancels the exchange, as a map change does, and
// the blade goes into the backpack of the member now trading.
TEST_F(GameTick, EscapeCancelsAnOpenExchangeSoAnOfferCarriedOverIsNotLost) {
  test::open_trade_with_villager(0);
  items[9] = fixtures::item_of(ITEM_HELMET, 0);
  characters[1].backpack[0] = 9;
  click_portrait(1);
  ASSERT_EQ(selected_character, character_number(1));
  ASSERT_EQ(characters[0].backpack[0], 0) << "the offer left the hero's backpack";
  key_down(platform::VK_ESCAPE);
  run_game_tick();
  EXPECT_EQ(open_panel, PANEL_NONE);
  EXPECT_EQ(screen_state, SCREEN_GAME);
  EXPECT_NE(trace_index("restore_inventory_strip"), -1);
  EXPECT_EQ(characters[1].backpack[0], test::kOfferedBlade);
  EXPECT_EQ(characters[1].backpack[1], 9);
  EXPECT_EQ(characters[test::kVillager].backpack[0], test::kVillagersAxe);
  EXPECT_EQ(fixtures::item_census_faults(), "");
}

TEST_F(GameTick, EscapeInTheMenuContinuesTheGame) {
  screen_state = SCREEN_MAIN_MENU;
  game_in_progress = 1;
  key_down(platform::VK_ESCAPE);
  run_game_tick();
  EXPECT_EQ(screen_state, SCREEN_GAME);
  // The in-game pictures were asked for (and, with no file, the end requested).
  EXPECT_EQ(std::string(fatal_message).rfind("INTR", 0), 0u);
  EXPECT_LT(trace_index("draw_panel -1"), trace_index("restore_inventory_strip"));
}

TEST_F(GameTick, EscapeOnTheOptionsScreenRestoresTheOptions) {
  screen_state = SCREEN_OPTIONS;
  const int32_t copy[7] = {1, 1, 0, 1, 0, 1, 0};
  std::copy(std::begin(copy), std::end(copy), options_copy);
  option_additive_flames = option_music = option_sound_effects = 0;
  option_day_night = option_night_lights = option_shadows = 1;
  key_down(platform::VK_ESCAPE);
  run_game_tick();
  EXPECT_EQ(option_additive_flames, 1);
  EXPECT_EQ(option_day_night, 0);
  EXPECT_EQ(option_night_lights, 1);
  EXPECT_EQ(option_music, 0);
  EXPECT_EQ(option_shadows, 1);
  EXPECT_EQ(option_sound_effects, 0);
}

TEST_F(GameTick, TheFatalStateEndsTheProgramWithoutAMessage) {
  cd_audio_open = open_cd_audio();
  screen_state = SCREEN_FATAL;
  run_game_tick();
  EXPECT_EQ(quit_requested, 1);
  EXPECT_EQ(fatal_code, 0);
  EXPECT_STREQ(fatal_message, "");
  EXPECT_LT(log_index("cd.stop"), log_index("cd.close"));
}

// A character that develops during the tick's world step has its sheet and
// strip drawn within the same tick, after the step.
TEST_F(GameTick, TheStripCharacterDevelopingIsDrawnAgainInTheSameTick) {
  strip_character = 7;
  open_panel = PANEL_CHARACTER;
  set_step_observer([](const std::string& step) {
    if (step != "update_groups") return;
    developed_characters.set(6);  // as a kill paying experience would
    developed_characters.set(20);
  });
  clear_step_trace();
  run_game_tick();
  set_step_observer(nullptr);
  ASSERT_GE(trace_index("update_groups"), 0);
  EXPECT_GT(trace_index("draw_inventory_strip 7,0"), trace_index("update_groups"));
  EXPECT_EQ(traced("draw_panel"), (std::vector<std::string>{"draw_panel 2"}));
  EXPECT_EQ(traced("draw_inventory_strip"), (std::vector<std::string>{"draw_inventory_strip 7,0"}));
  EXPECT_TRUE(developed_characters.none());
  // Served once: the next tick draws nothing for it.
  clear_step_trace();
  run_game_tick();
  EXPECT_TRUE(traced("draw_inventory_strip").empty());

  // Without the character sheet open only the strip is drawn.
  open_panel = PANEL_NONE;
  developed_characters.set(6);
  clear_step_trace();
  run_game_tick();
  EXPECT_TRUE(traced("draw_panel").empty());
  EXPECT_EQ(traced("draw_inventory_strip"), (std::vector<std::string>{"draw_inventory_strip 7,0"}));

  // Another character developing, or none shown in the strip, draws nothing.
  for (const int32_t shown : {8, 0}) {
    strip_character = shown;
    developed_characters.set(6);
    clear_step_trace();
    run_game_tick();
    EXPECT_TRUE(traced("draw_inventory_strip").empty()) << shown;
    EXPECT_TRUE(developed_characters.none());
  }
}

// The hero striking back during the world step shows its weapons button
// pressed within the same tick, once.
TEST_F(GameTick, TheHerosStrikeBackPressesItsWeaponsButtonInTheSameTick) {
  set_step_observer([](const std::string& step) {
    if (step == "update_groups") redraw_flags |= REDRAW_WEAPONS_BUTTON;
  });
  clear_step_trace();
  run_game_tick();
  set_step_observer(nullptr);
  EXPECT_GT(trace_index("press_panel_button 1,10"), trace_index("update_groups"));
  EXPECT_EQ(panel_button_states[1], 10 | kButtonPressed);
  EXPECT_EQ(redraw_flags & REDRAW_WEAPONS_BUTTON, 0);
  clear_step_trace();
  run_game_tick();
  EXPECT_TRUE(traced("press_panel_button").empty());
}

TEST_F(GameTick, PortraitsAskedForInTheTickAreQueuedOnceEachInPartyOrder) {
  set_step_observer([](const std::string& step) {
    if (step != "update_groups") return;
    request_portrait(3);  // as a revival or a blow would
    request_portrait(1);
    request_portrait(3);
  });
  clear_step_trace();
  run_game_tick();
  set_step_observer(nullptr);
  EXPECT_GT(trace_index("draw_party_portrait 1"), trace_index("update_groups"));
  EXPECT_EQ(traced("draw_party_portrait"),
            (std::vector<std::string>{"draw_party_portrait 1", "draw_party_portrait 3"}));
  EXPECT_TRUE(portrait_requests.none());
  clear_step_trace();
  run_game_tick();
  EXPECT_TRUE(traced("draw_party_portrait").empty());
}

}  // namespace
}  // namespace orveld

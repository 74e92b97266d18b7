// A new game played whole on the headless back-end, as the runner runs the
// program: the main menu's New game, a hero made by clicks on the
// hero-creation screen's buttons, Start, the first frames of the game on the
// people's first map, Escape back to the menu and Exit. The screens are
// pinned as golden frames.

#include <gtest/gtest.h>

#include <optional>

#include "fixtures/new_game_data_set.h"
#include "golden_frame.h"
#include "graphics/display_device.h"
#include "graphics/pixel_format.h"
#include "services/shutdown_request.h"
#include "interface/menu_screen_buttons.h"
#include "shell/hero_creation_buttons.h"
#include "shell/screen_states.h"
#include "shell_fixture.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

using NewGameRun = test::ShellTest;

constexpr uint64_t kHeroCreationGolden = 0x21A5E0FC6511A0AA;
constexpr uint64_t kFirstGameFrameGolden = 0xAE777604D0FC9505;

// A script line clicking the middle of a button (640 x 480).
std::string click_line(uint32_t tick, const ButtonRect* list, int32_t button) {
  const LayoutRect& r = list[button].layout[0];
  const std::string at =
      std::to_string((r.x0 + r.x1) / 2) + " " + std::to_string((r.y0 + r.y1) / 2);
  return "tick " + std::to_string(tick) + " lbuttondown " + at + "\n" + "tick " +
         std::to_string(tick + 1) + " lbuttonup " + at + "\n";
}

TEST_F(NewGameRun, AHeroMadeByClicksStartsOnThePeoplesFirstMapAndTheWorldIsDrawn) {
  fixtures::write_new_game_data_set(dir.path());
  backend.set_auto_advance(true);
  backend.set_tick_limit(60);
  constexpr uint32_t kShot = 28, kStart = 30, kGameShot = 34, kEscape = 36, kExit = 40;
  std::string script = click_line(2, main_menu_buttons, MENU_NEW_GAME);
  uint32_t tick = 6;
  // People 0, hunter, bow, healing, endurance down and agility up twice.
  const int32_t clicks[] = {2, 4, NEW_HERO_STYLE_BOW, NEW_HERO_SKILL_HEALING, 31, 30, 30};
  for (int32_t button : clicks) {
    script += click_line(tick, hero_creation_buttons, button);
    tick += 3;
  }
  script += "tick 27 mousemove 400 390\n";  // resting on trade: its help is shown
  script += click_line(kStart, hero_creation_buttons, NEW_HERO_START);
  script += "tick " + std::to_string(kEscape) + " keydown 27\n";
  script += click_line(kExit, main_menu_buttons, MENU_EXIT);
  schedule(script.c_str());

  std::optional<platform::HeadlessSurface> creation_frame, game_frame;
  int32_t state_after_start = -9, map_after_start = 0, state_after_escape = -9;
  backend.set_tick_observer([&](uint32_t t) {
    if (t == kShot) creation_frame = backend.headless_display().primary();
    if (t == kStart + 2) {
      state_after_start = screen_state;
      map_after_start = current_map;
    }
    if (t == kGameShot) game_frame = backend.headless_display().primary();
    if (t == kEscape + 2) state_after_escape = screen_state;
  });
  EXPECT_EQ(WinMain(0, 0, "", 1), 1);
  EXPECT_STREQ(fatal_message, "");  // with WinMain's 1: the runner's status 0
  EXPECT_LT(backend.ticks_sent(), 60u) << "Exit ended the run";
  EXPECT_EQ(state_after_escape, SCREEN_MAIN_MENU);

  EXPECT_EQ(state_after_start, SCREEN_GAME);
  EXPECT_EQ(map_after_start, 1);
  EXPECT_EQ(characters[hero].body_set, 0);
  EXPECT_EQ(characters[hero].kind, CLASS_HUNTER);
  EXPECT_EQ(characters[hero].bow_skill, 100);
  EXPECT_EQ(characters[hero].healing_skill, 100);
  EXPECT_EQ(characters[hero].endurance_base, 9);  // one point down
  // The refund pays one step up; the second is refused.
  EXPECT_EQ(characters[hero].agility_base, 16);
  const PixelFormat format = pixel_format_of_colour_depth(colour_depth);
  ASSERT_TRUE(creation_frame.has_value());
  test::expect_golden_frame("new_game_hero_creation_640", *creation_frame, format,
                            kHeroCreationGolden);
  ASSERT_TRUE(game_frame.has_value());
  test::expect_golden_frame("new_game_first_frame_640", *game_frame, format, kFirstGameFrameGolden);
  // The world is drawn: the ground's green lies in the play area.
  int32_t green = 0;
  for (uint16_t p : game_frame->pixels)
    green += p != 0 && p == game_frame->pixels[game_frame->width * 200 + 200];
  EXPECT_GT(green, 1000);
}

}  // namespace
}  // namespace orveld

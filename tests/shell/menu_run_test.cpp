// The menu half of a whole run, as orveld-headless runs it: from the
// start-up clip to the main menu, into the options, a change and OK, back
// in the menu, and Exit.

#include "common/byte_io.h"
#include "golden_frame.h"
#include "services/shutdown_request.h"
#include "shell/screen_states.h"
#include "shell/settings.h"
#include "shell_fixture.h"

namespace orveld {
namespace {

using MenuRun = test::ShellTest;

// Button middles at 640 x 480: the menu's Options and Exit, the options
// screen's shadows switch and OK.
constexpr const char* kScript =
    "tick 2 mousemove 274 301\n"  // over Options
    "tick 3 lbuttondown\n"
    "tick 4 lbuttonup\n"
    "tick 5 mousemove 428 217\n"  // over the shadows switch
    "tick 6 lbuttondown\n"
    "tick 7 lbuttonup\n"
    "tick 8 mousemove 284 450\n"  // over OK
    "tick 9 lbuttondown\n"
    "tick 10 lbuttonup\n"
    "tick 12 mousemove 261 349\n"  // over Exit
    "tick 13 lbuttondown\n";

TEST_F(MenuRun, OptionsChangedInTheMenuAreWrittenAndExitEndsTheRun) {
  write_startup_files();
  backend.set_auto_advance(true);
  backend.set_tick_limit(100);
  schedule(kScript);
  std::vector<int32_t> states;  // after each tick
  std::vector<bool> file_written;
  backend.set_tick_observer([&](uint32_t tick) {
    states.push_back(screen_state);
    file_written.push_back(dir.exists("ORVELD.CFG"));
    const platform::HeadlessSurface& screen = backend.headless_display().primary();
    const auto golden = [&](const char* name, uint64_t stored) {
      test::expect_golden_frame(name, screen, PIXEL_FORMAT_565, stored);
    };
    if (tick == 3) golden("menu_640_565", 0x6C80FC3D2451D864ull);     // Options lit
    if (tick == 7) golden("options_640_565", 0x83ADD4B0F7D52652ull);  // shadows off
    if (tick == 11) golden("menu_after_options_640_565", 0xB5742C0C7907D77Dull);
  });

  EXPECT_EQ(WinMain(0, 0, "", 1), 1);
  EXPECT_STREQ(fatal_message, "");  // with WinMain's 1: the runner's status 0
  EXPECT_EQ(fatal_code, 0);
  // Exit in tick 14 asks for the end; the next message, tick 15's, ends the run unserved.
  EXPECT_EQ(backend.ticks_sent(), 15u);
  EXPECT_EQ(states, (std::vector<int32_t>{SCREEN_ENTER_MENU, SCREEN_MAIN_MENU, SCREEN_MAIN_MENU,
                                          SCREEN_OPTIONS, SCREEN_OPTIONS, SCREEN_OPTIONS,
                                          SCREEN_OPTIONS, SCREEN_OPTIONS, SCREEN_OPTIONS,
                                          SCREEN_ENTER_MENU, SCREEN_MAIN_MENU, SCREEN_MAIN_MENU,
                                          SCREEN_MAIN_MENU, SCREEN_MAIN_MENU, SCREEN_MAIN_MENU}));
  // Written by OK in tick 10, not before.
  EXPECT_FALSE(file_written[8]);
  EXPECT_TRUE(file_written[9]);
  const std::vector<uint8_t> cfg = dir.read("ORVELD.CFG");
  ASSERT_EQ(cfg.size(), kSettingsFileSize);
  ByteReader in(cfg);
  std::vector<int32_t> fields;
  for (size_t i = 0; i < kSettingsFieldCount; ++i) fields.push_back(in.i32());
  // 640 x 480; every option on as without a settings file, but the shadows.
  EXPECT_EQ(fields, (std::vector<int32_t>{0x111, 1, 1, 1, 1, 0, 1}));
}

}  // namespace
}  // namespace orveld

/*
 * Drive the program's start-up and its WinMain entry on the headless backend through to each way a
 * run can end: the clock seed, a full start-up that reaches the intro with window, display, sound
 * and resource files in place, the choice of disc directory from the CD-ROM drive, and the
 * failures of window, display or data loading. Failures are injected by name through the backend
 * before the call, and the checks read WinMain's result, the shutdown request fields and the
 * platform call log.
 */
#include "shell/entry_point.h"

#include "common/random.h"
#include "data/resource_files.h"
#include "fixtures/settings_file_writer.h"
#include "graphics/display_device.h"
#include "graphics/light_tables.h"
#include "platform/cursor.h"
#include "platform/window.h"
#include "services/data_directories.h"
#include "services/shutdown_request.h"
#include "services/sound_clips.h"
#include "services/sound_effects.h"
#include "shell/screen_states.h"
#include "shell/settings.h"
#include "shell_fixture.h"

namespace orveld {
namespace {

// The shell fixture provides the temporary data directory, the backend and the call-log lookups
// used below.
class EntryPoint : public test::ShellTest {};

TEST_F(EntryPoint, SeedIsTheTimeOfDayOneByteEach) {
  // Worked seed: the hour 14 is the low byte 0x0E, then minute 5 and second 7, and the top byte
  // holds the milliseconds in hundredths, 890 giving 89, which is 0x59; the same value is left as
  // the random state.
  platform::LocalTime t;
  t.hour = 14;
  t.minute = 5;
  t.second = 7;
  t.milliseconds = 890;
  backend.set_local_time(t);
  EXPECT_EQ(seed_random_from_clock(), 0x5907050Eu);
  EXPECT_EQ(random_state(), 0x5907050Eu);
}

TEST_F(EntryPoint, StartUpReachesTheIntroWithEverythingSetUp) {
  write_startup_files();
  // All options are off, and mode 0x114 shows up in the call log as set_display_mode 276, its
  // decimal form, giving display index 1 and a width of 800.
  dir.write("ORVELD.CFG", fixtures::write_settings_cfg({.display_mode = 0x114,  // 800 x 600, options off
                                                       .additive_flames = 0,
                                                       .day_night = 0,
                                                       .night_lights = 0,
                                                       .music = 0,
                                                       .shadows = 0,
                                                       .sound_effects = 0}));
  ASSERT_TRUE(start_up(platform::SW_SHOWNORMAL));
  EXPECT_TRUE(platform::is_window(main_window));
  EXPECT_EQ(screen_state, SCREEN_INTRO);
  EXPECT_EQ(app_active, 1);
  EXPECT_EQ(main_loop_running, 1);
  EXPECT_EQ(tick_interval_ms, 60);
  EXPECT_STREQ(disc_data_dir, "ORVELD\\");  // no CD-ROM drive
  EXPECT_EQ(display_mode_index, 1);
  EXPECT_EQ(screen_width, 800);
  EXPECT_NE(sounds_res_handle, platform::kNoFile);
  EXPECT_NE(objects_res_handle, platform::kNoFile);
  EXPECT_FALSE(platform::system_cursor_visible());
  EXPECT_TRUE(sound_device);
  EXPECT_EQ(test::ShellTest::logged("sound.create").size(), 1u);
  // The display mode must be set before the sound device is created.
  EXPECT_LT(log_index("set_display_mode 276"), log_index("sound.create"));
  // The start-up load built the light tables for the display's pixel format.
  EXPECT_EQ(light_tables_format, PIXEL_FORMAT_565);  // the headless display reports 5-6-5
  EXPECT_EQ(bright_low_rows[50][0], 15);
}

TEST_F(EntryPoint, DiscDirectoryIsOnTheFirstCdromDrive) {
  backend.set_cdrom_letter('F');
  // Here a drive is a directory of the file root.
  fixtures::write_minimal_data_set(dir.path() / "F:");
  start();
  EXPECT_STREQ(disc_data_dir, "F:\\ORVELD\\");
}

TEST_F(EntryPoint, NoWindowEndsWithZeroAtOnce) {
  // When the window cannot be opened, WinMain returns 0 before any display mode is set, and the
  // screen state never leaves its starting value.
  backend.failures().fail("window.open");
  EXPECT_EQ(WinMain(0, 0, "", 1), 0);
  EXPECT_EQ(screen_state, SCREEN_STARTING);
  EXPECT_TRUE(test::ShellTest::logged("set_display_mode").empty());
}

TEST_F(EntryPoint, FailedDisplaySetUpEndsWithZeroAndNoRequest) {
  write_startup_files();
  backend.failures().fail("display.set_mode");
  // A display that refuses its mode makes WinMain return 0 without filing a shutdown request or a
  // fatal message.
  EXPECT_EQ(WinMain(0, 0, "", 1), 0);
  EXPECT_EQ(quit_requested, 0);
  EXPECT_STREQ(fatal_message, "");
  EXPECT_FALSE(platform::is_window(main_window));
  // The failed set-up released the display; the destruction then ran its
  // tear-down, with no sound and no display left to release.
  const auto& log = platform::call_log();
  ASSERT_GE(log.size(), 1u);
  EXPECT_EQ(log.back(), "display.release");
  EXPECT_TRUE(test::ShellTest::logged("sound.").empty());
  EXPECT_TRUE(platform::system_cursor_visible());
  EXPECT_EQ(bright_low_rows[50][0], 0) << "no start-up load";
}

TEST_F(EntryPoint, FailedStartUpLoadEndsWithZeroItsMessageAndNothingLeftOpen) {
  write_startup_files();
  // Removing one resource file makes the start-up load fail with its message and code 16, yet
  // every file is closed and the sound device is released once.
  std::filesystem::remove(dir.path() / "OBJECTS.RES");
  EXPECT_EQ(WinMain(0, 0, "", 1), 0);
  EXPECT_STREQ(fatal_message, "No file OBJECTS.RES");
  EXPECT_EQ(fatal_code, 16);
  EXPECT_EQ(quit_requested, 0);  // the destruction met the request and cleared it
  EXPECT_EQ(main_loop_running, 0);
  EXPECT_FALSE(platform::is_window(main_window));
  EXPECT_EQ(platform::open_file_count(), 0);
  EXPECT_EQ(test::ShellTest::logged("sound.release").size(), 1u);
}

TEST_F(EntryPoint, OrderlyRunEndsWithOneAfterTheSystemClosesTheWindow) {
  write_startup_files();
  // The backend advances time itself and sends three ticks before the window is closed; only this
  // orderly end makes WinMain return 1.
  backend.set_auto_advance(true);
  backend.set_tick_limit(3);
  EXPECT_EQ(WinMain(0, 0, "", 1), 1);
  EXPECT_EQ(backend.ticks_sent(), 3u);
  EXPECT_EQ(platform::open_file_count(), 0);
  EXPECT_FALSE(backend.window_open());
  EXPECT_EQ(test::ShellTest::logged("sound.release").size(), 1u);
}

}  // namespace
}  // namespace orveld

// The program run whole on the headless back-end, as the runner runs it.

#include "fixtures/clip_stub_writer.h"
#include "platform/clock.h"
#include "platform/headless/input_script.h"
#include "services/input_capture.h"
#include "services/shutdown_request.h"
#include "shell/screen_states.h"
#include "shell_fixture.h"

namespace orveld {
namespace {

using HeadlessRun = test::ShellTest;

TEST_F(HeadlessRun, ScriptedInputDrivesTheGameUntilTheSystemClosesIt) {
  write_startup_files();
  backend.set_auto_advance(true);
  schedule(
      "ms 0 deactivate\n"
      "ms 1000 activate\n"
      "tick 2 keydown 0x41\n"
      "tick 3 close\n");
  EXPECT_EQ(WinMain(0, 0, "", 1), 1);
  // In the background from the start; back at 1000 ms, then one tick per 60 ms.
  EXPECT_EQ(backend.ticks_sent(), 3u);
  EXPECT_EQ(platform::time_get_time(), 1120u);
  EXPECT_EQ(key_tail, 1);  // the key arrived after tick 2 and tick 3 took it
  EXPECT_STREQ(fatal_message, "");
}

TEST_F(HeadlessRun, TheScreenOfATickCanBeWrittenToAPicture) {
  write_startup_files();
  backend.set_auto_advance(true);
  backend.set_tick_limit(3);
  bool written = false;
  const std::string path = (dir.path() / "frame.png").string();
  backend.set_tick_observer([&](uint32_t tick) {
    if (tick == 2) written = backend.headless_display().write_screen_png(path);
  });
  EXPECT_EQ(WinMain(0, 0, "", 1), 1);
  ASSERT_TRUE(written);
  const std::vector<uint8_t> png = dir.read("frame.png");
  ASSERT_GT(png.size(), 24u);
  // The header's size: 640 x 480, big-endian at bytes 16 and 20.
  EXPECT_EQ((std::vector<uint8_t>(png.begin() + 16, png.begin() + 24)),
            (std::vector<uint8_t>{0, 0, 2, 128, 0, 0, 1, 224}));
  // Without a screen there is nothing to write.
  EXPECT_FALSE(backend.headless_display().write_screen_png(path));
}

// The start-up clip holds the ticks back until its end or a key; then the
// menu opens and the music begins. Three ticks are run.
class StartUpClipRun : public test::ShellTest {
 protected:
  void run(const char* script, uint32_t clip_over_ms) {
    write_startup_files();
    dir.write("ORVELD/VIDEO/POSTER.FLM", fixtures::write_clip_stub({}));  // three seconds
    backend.headless_disc_audio().set_tracks(std::vector<uint32_t>(11, 60000));
    backend.set_auto_advance(true);
    backend.set_tick_limit(3);
    schedule(script);
    int32_t state_at_tick_2 = -1;
    backend.set_tick_observer([&](uint32_t tick) {
      if (tick == 2) state_at_tick_2 = screen_state;
    });
    EXPECT_EQ(WinMain(0, 0, "", 1), 1);
    EXPECT_EQ(state_at_tick_2, SCREEN_MAIN_MENU);
    EXPECT_EQ(platform::time_get_time(), clip_over_ms + 60);  // ticks 2 and 3 follow the clip
    // The system's close leaves the music playing, from the clip's end on.
    EXPECT_EQ(backend.headless_disc_audio().position_ms(), 60000u + 60);
  }
};

TEST_F(StartUpClipRun, ToItsEnd) { run("", 3060); }  // tick 1 at 60 ms starts it

TEST_F(StartUpClipRun, EndedByAKey) { run("ms 1000 keydown 0x20\n", 1000); }

TEST_F(HeadlessRun, ARunWithNothingLeftToHappenEnds) {
  write_startup_files();
  backend.set_auto_advance(true);
  schedule("ms 0 deactivate\n");
  EXPECT_EQ(WinMain(0, 0, "", 1), 1);
  EXPECT_EQ(backend.ticks_sent(), 0u);
}

}  // namespace
}  // namespace orveld

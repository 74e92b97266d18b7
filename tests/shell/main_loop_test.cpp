#include "data/resource_files.h"
#include "platform/window.h"
#include "services/input_capture.h"
#include "services/shutdown_request.h"
#include "services/sound_clips.h"
#include "services/video_clips.h"
#include "shell/screen_states.h"
#include "shell_fixture.h"

namespace orveld {
namespace {

class MainLoop : public test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start();
  }
};

TEST_F(MainLoop, OneTickPer60MillisecondsWithoutCatchingUp) {
  EXPECT_EQ(main_loop_step(), LoopStep::idle);
  backend.advance(59);
  EXPECT_EQ(main_loop_step(), LoopStep::idle);
  backend.advance(1);
  EXPECT_EQ(main_loop_step(), LoopStep::ticked);
  EXPECT_EQ(main_loop_step(), LoopStep::idle);
  backend.advance(500);  // a long pause gives one tick, not eight
  EXPECT_EQ(main_loop_step(), LoopStep::ticked);
  EXPECT_EQ(main_loop_step(), LoopStep::idle);
  EXPECT_EQ(logged("display.copy").size(), 2u);  // every tick is followed by its frame
}

TEST_F(MainLoop, TheClockMayWrap) {
  backend.set_time_ms(0xFFFFFFF0u);
  last_tick_time = 0xFFFFFFF0u;
  backend.advance(59);
  EXPECT_EQ(main_loop_step(), LoopStep::idle);
  backend.advance(1);
  EXPECT_EQ(main_loop_step(), LoopStep::ticked);
}

TEST_F(MainLoop, NoTicksWhileInTheBackground) {
  post(platform::WM_ACTIVATEAPP, 0);
  EXPECT_EQ(main_loop_step(), LoopStep::dispatched);
  backend.advance(1000);
  EXPECT_EQ(main_loop_step(), LoopStep::idle);
  // A tick message that is served while inactive does nothing.
  platform::send_message(main_window, platform::WM_USER, 0, 0);
  EXPECT_TRUE(logged("display.lock").empty());
  post(platform::WM_ACTIVATEAPP, 1);
  EXPECT_EQ(main_loop_step(), LoopStep::dispatched);
  EXPECT_EQ(main_loop_step(), LoopStep::ticked);
  EXPECT_EQ(main_loop_step(), LoopStep::idle);
}

TEST_F(MainLoop, QueuedMessagesComeBeforeTheTick) {
  backend.advance(60);
  post(platform::WM_KEYDOWN, 'A');
  post(platform::WM_KEYDOWN, 'B');
  EXPECT_EQ(main_loop_step(), LoopStep::dispatched);
  EXPECT_EQ(main_loop_step(), LoopStep::dispatched);
  EXPECT_EQ(main_loop_step(), LoopStep::ticked);
}

TEST_F(MainLoop, ShutdownRequestLetsTheTickFinishThenSwallowsOneMessage) {
  screen_state = SCREEN_FATAL;  // its tick requests an orderly end
  backend.advance(60);
  ASSERT_EQ(main_loop_step(), LoopStep::ticked);
  EXPECT_EQ(quit_requested, 1);
  EXPECT_EQ(fatal_code, 0);
  EXPECT_STREQ(fatal_message, "");
  EXPECT_TRUE(logged("display.lock").empty());  // its frame draws nothing
  // The request leaves the game memory and files to the destruction, since
  // the caller still runs.
  EXPECT_NE(sounds_res_handle, platform::kNoFile);
  EXPECT_EQ(platform::open_file_count(), 2);

  post(platform::WM_KEYDOWN, 'A');
  post(platform::WM_KEYDOWN, 'B');
  EXPECT_EQ(main_loop_step(), LoopStep::dispatched);
  EXPECT_EQ(key_head, 0);  // the key was swallowed, not written
  EXPECT_EQ(quit_requested, 0);
  EXPECT_EQ(main_loop_running, 0);
  EXPECT_FALSE(platform::is_window(main_window));
  EXPECT_EQ(platform::open_file_count(), 0);
  EXPECT_EQ(sounds_res_handle, platform::kNoFile);
  EXPECT_LT(log_index("sound.release"), log_index("display.release"));
  EXPECT_EQ(main_loop_step(), LoopStep::ended);
  EXPECT_EQ(main_loop_step(), LoopStep::ended);
}

TEST_F(MainLoop, RequestedShutdownEndsTheWholeLoop) {
  screen_state = SCREEN_FATAL;
  backend.set_auto_advance(true);
  run_main_loop();  // WinMain then returns 1
  EXPECT_EQ(backend.ticks_sent(), 2u);  // the second tick message is the one swallowed
  EXPECT_FALSE(platform::is_window(main_window));
}

TEST_F(MainLoop, ASystemCloseEndsTheLoopWithoutARequest) {
  post(platform::WM_CLOSE);
  EXPECT_EQ(main_loop_step(), LoopStep::dispatched);
  EXPECT_FALSE(platform::is_window(main_window));
  EXPECT_EQ(main_loop_step(), LoopStep::ended);  // the quit message
  EXPECT_EQ(quit_requested, 0);
  EXPECT_EQ(platform::open_file_count(), 0);
}

TEST_F(MainLoop, WhileAClipPlaysTheLoopOnlyWaits) {
  video_playing = 1;
  backend.advance(1000);
  EXPECT_EQ(main_loop_step(), LoopStep::idle);  // no tick
  post(platform::WM_KEYDOWN, platform::VK_SPACE);
  EXPECT_EQ(main_loop_step(), LoopStep::dispatched);
  EXPECT_EQ(logged("clip.drop").size(), 1u);  // the key ended it
  EXPECT_EQ(video_playing, 0);
  EXPECT_EQ(key_head, 1);  // the key that ended the clip waits for the next tick
  EXPECT_TRUE(logged("display.lock").empty());
}

}  // namespace
}  // namespace orveld

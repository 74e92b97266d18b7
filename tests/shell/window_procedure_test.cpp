/*
 * Drives handle_window_message directly, one message at a time, against the headless back-end that
 * start() sets up. Each test checks what a message leaves in the shared input, screen and media
 * state, or in the platform call log. The fixture's handle passes the main window and defaults
 * both message parameters to zero. Paint is checked in each screen state, keys through the key
 * ring, mouse messages through the motion and button fields, and the music and clip notices
 * through the logged cd and clip calls.
 */
#include "shell/window_procedure.h"

#include "fixtures/clip_stub_writer.h"
#include "graphics/display_device.h"
#include "platform/cursor.h"
#include "services/input_capture.h"
#include "services/video_clips.h"
#include "shell/app_state.h"
#include "shell/screen_states.h"
#include "world/view.h"
#include "shell_fixture.h"

namespace orveld {
namespace {

class WindowProcedure : public test::ShellTest {
 protected:
  // start() runs after the shell set-up, so each test begins from the started program in
  // SCREEN_INTRO, as the last check of the key test shows.
  void SetUp() override {
    ShellTest::SetUp();
    start();
  }
  int32_t handle(uint32_t message, uint32_t wparam = 0, int32_t lparam = 0) {
    return handle_window_message(main_window, message, wparam, lparam);
  }
};

TEST_F(WindowProcedure, PaintDrawsOnlyInGame) {
  handle(platform::WM_PAINT);
  EXPECT_TRUE(platform::call_log().empty());
  screen_state = SCREEN_GAME;
  // Paint is checked in three states: outside the game, in game during a clip, and in game with no
  // clip. Only the last may log a copy, and that copy spans screen_width by screen_height.
  video_playing = 1;  // nothing presents during a clip, so nothing may be queued
  handle(platform::WM_PAINT);
  EXPECT_TRUE(platform::call_log().empty());
  video_playing = 0;
  handle(platform::WM_PAINT);
  // The side panel was queued for the frame: its backdrop marks the whole
  // screen, down past the play area.
  EXPECT_EQ(logged("display.copy"), (std::vector<std::string>{"display.copy 0,0," + std::to_string(screen_width) +
                                                              "," + std::to_string(screen_height)}));
}

// Only the low byte of wparam decides activation: 0x100 has low byte 0 and gives inactive, while
// 0x201 has low byte 1 and gives active.
TEST_F(WindowProcedure, ActivationTakesTheLowByte) {
  handle(platform::WM_ACTIVATEAPP, 0x100);
  EXPECT_EQ(app_active, 0);
  handle(platform::WM_ACTIVATEAPP, 0x201);
  EXPECT_EQ(app_active, 1);
}

TEST_F(WindowProcedure, SetCursorHidesTheSystemCursor) {
  platform::show_cursor(true);  // as if the count were back at 0
  EXPECT_EQ(handle(platform::WM_SETCURSOR), 1);
  EXPECT_FALSE(platform::system_cursor_visible());
}

// Four messages leave three entries. A key-down is recorded with key_down 1, but a key-up is
// recorded only for Shift or Ctrl, with key_down 0, so the release of 'A' is dropped.
TEST_F(WindowProcedure, OnlyShiftAndCtrlReleasesEnterTheRing) {
  handle(platform::WM_KEYDOWN, 'A');
  handle(platform::WM_KEYUP, 'A');
  handle(platform::WM_KEYUP, platform::VK_SHIFT);
  handle(platform::WM_KEYUP, platform::VK_CONTROL);
  ASSERT_EQ(key_head, 3);
  EXPECT_EQ(key_codes[0], 'A');
  EXPECT_EQ(key_down[0], 1);
  EXPECT_EQ(key_codes[1], static_cast<int32_t>(platform::VK_SHIFT));
  EXPECT_EQ(key_down[1], 0);
  EXPECT_EQ(key_codes[2], static_cast<int32_t>(platform::VK_CONTROL));
  // No clip plays, so no key ends one: the state waits for the start-up clip.
  EXPECT_TRUE(logged("clip.drop").empty());
  EXPECT_EQ(screen_state, SCREEN_INTRO);
}

// Both deltas are taken from the 100,50 the test set. The move to 130,40 gives 30 and -10, and the
// right press at 90,60 gives -10 and 10. After the right release, only the left bit stays in
// mouse_clicks and mouse_held.
TEST_F(WindowProcedure, MouseMessagesSetMotionAndButtonBits) {
  mouse_x = 100;
  mouse_y = 50;
  handle(platform::WM_MOUSEMOVE, 0, platform::make_point_lparam(130, 40));
  EXPECT_EQ(mouse_dx, 30);
  EXPECT_EQ(mouse_dy, -10);
  handle(platform::WM_RBUTTONDOWN, 0, platform::make_point_lparam(90, 60));
  EXPECT_EQ(mouse_clicks, MOUSE_RIGHT);
  EXPECT_EQ(mouse_held, MOUSE_RIGHT);
  EXPECT_EQ(mouse_dx, -10);
  EXPECT_EQ(mouse_dy, 10);
  handle(platform::WM_LBUTTONDOWN, 0, platform::make_point_lparam(90, 60));
  handle(platform::WM_RBUTTONUP);
  EXPECT_EQ(mouse_clicks, MOUSE_LEFT);
  EXPECT_EQ(mouse_held, MOUSE_LEFT);
  handle(platform::WM_LBUTTONUP);
  EXPECT_EQ(mouse_clicks | mouse_held, 0);
}

// Aborted, superseded and failed notices start no music; only a successful end logs cd.play 2-11
// again.
TEST_F(WindowProcedure, MusicRestartsOnlyWhenItsPlayEnded) {
  for (uint32_t notice : {platform::MCI_NOTIFY_ABORTED, platform::MCI_NOTIFY_SUPERSEDED,
                          platform::MCI_NOTIFY_FAILURE})
    handle(platform::MM_MCINOTIFY, notice);
  EXPECT_TRUE(logged("cd.play").empty());
  handle(platform::MM_MCINOTIFY, platform::MCI_NOTIFY_SUCCESSFUL);
  EXPECT_EQ(logged("cd.play"), (std::vector<std::string>{"cd.play 2-11"}));
}

// WM_USER + 13 is the clip notice. The clip is dropped only once the headless clock reaches the
// clip's end time; screen_state then takes return_state.
TEST_F(WindowProcedure, ClipNoticeEndsTheClipOnlyWhenTheLibrarySaysItFinished) {
  return_state = SCREEN_ENTER_MENU;
  dir.write("ORVELD/VIDEO/POSTER.FLM", fixtures::write_clip_stub({}));
  ASSERT_EQ(play_video_clip("POSTER.FLM"), 1);
  handle(platform::WM_USER + 13);  // still playing
  EXPECT_TRUE(logged("clip.drop").empty());
  EXPECT_EQ(screen_state, SCREEN_INTRO);
  backend.advance(backend.headless_clips().end_time());
  handle(platform::WM_USER + 13);
  EXPECT_EQ(logged("clip.drop").size(), 1u);
  EXPECT_EQ(screen_state, SCREEN_ENTER_MENU);
}

// An unhandled message, such as hit test or create, returns 0 and makes no platform call.
TEST_F(WindowProcedure, OtherMessagesGetTheDefaultHandling) {
  EXPECT_EQ(handle(0x0084 /* hit test */), 0);
  EXPECT_EQ(handle(platform::WM_CREATE), 0);
  EXPECT_TRUE(platform::call_log().empty());
}

}  // namespace
}  // namespace orveld

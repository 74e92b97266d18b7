#include "services/options.h"
#include "services/shutdown_request.h"
#include "media_fixture.h"

namespace orveld {
namespace {

using test::MediaTest;
using Log = MediaTest::Log;

class DiscMusic : public MediaTest {
 protected:
  /// The start-up clip is missing: the menu comes at once, and the music
  /// with it when the option is on.
  void pass_start_up() {
    tick();
    platform::clear_call_log();
  }
  /// A clip in game, from its start to a key that ends it.
  void watch_clip_in_game() {
    screen_state = return_state = SCREEN_GAME;
    write_clip("DEFEAT3.FLM");
    ASSERT_EQ(play_video_clip("DEFEAT3.FLM"), 1);
    serve_clip_requests();  // as the tick that started it does
    backend.advance(1000);
    handle_window_message(main_window, platform::WM_KEYDOWN, 'A', 0);
    ASSERT_EQ(video_playing, 0);
  }
  uint32_t track_start(int32_t track) { return disc().track_start_ms(track); }
};

TEST_F(DiscMusic, TracksTwoToTenPlayInALoop) {
  tick();
  EXPECT_EQ(logged("cd.play"), (Log{"cd.play 2-11"}));
  EXPECT_EQ(disc().position_ms(), track_start(2));
  platform::clear_call_log();
  backend.advance(track_start(11) - track_start(2) - 1);
  dispatch_queued();
  EXPECT_TRUE(logged("cd.play").empty());
  backend.advance(1);  // the end of track 10
  dispatch_queued();
  EXPECT_EQ(logged("cd.play"), (Log{"cd.play 2-11"}));
  EXPECT_EQ(disc().position_ms(), track_start(2));
}

TEST_F(DiscMusic, WithTheOptionOffNothingPlaysUntilItIsSwitchedOn) {
  option_music = 0;
  tick();
  EXPECT_TRUE(logged("cd.play").empty());
  EXPECT_EQ(cd_music_started, 0);
  play_cd_music();  // nor does the loop start again
  EXPECT_TRUE(logged("cd.play").empty());
  option_music = 1;  // the options screen's OK then resumes the music
  resume_cd_music();
  EXPECT_EQ(logged("cd.play"), (Log{"cd.play 2-11"}));  // from the beginning
  EXPECT_TRUE(disc().playing());
}

TEST_F(DiscMusic, AClipStopsTheMusicAndItGoesOnFromThereToTheEndOfTheDisc) {
  pass_start_up();
  backend.advance(100000);
  const uint32_t where = disc().position_ms();
  watch_clip_in_game();
  EXPECT_EQ(media_log(), (Log{"display.cooperative_level 8", "cd.stop", "clip.play DUMMY",
                              "clip.play ORVELD\\VIDEO\\DEFEAT3.FLM", "clip.drop",
                              "display.cooperative_level 83", "cd.play_on"}));
  EXPECT_EQ(disc().position_ms(), where);
  // This time the music runs past track 10, to the end of the disc's 14.
  platform::clear_call_log();
  backend.advance(track_start(15) - where - 1);
  dispatch_queued();
  EXPECT_TRUE(logged("cd.play").empty());
  backend.advance(1);
  dispatch_queued();
  EXPECT_EQ(logged("cd.play"), (Log{"cd.play 2-11"}));  // then the loop again
}

TEST_F(DiscMusic, SwitchedOffAndOnAgainTheMusicContinues) {
  pass_start_up();
  for (int visit = 0; visit < 2; ++visit) {
    backend.advance(30000);
    option_music = 0;
    stop_cd_music();
    const uint32_t where = disc().position_ms();
    backend.advance(5000);
    option_music = 1;
    resume_cd_music();
    EXPECT_EQ(disc().position_ms(), where);
    EXPECT_TRUE(disc().playing());
  }
  EXPECT_EQ(logged("cd.play"), (Log{"cd.play_on", "cd.play_on"}));
}

TEST_F(DiscMusic, ANoticeOfAPlayThatWasStoppedOrReplacedRestartsNothing) {
  pass_start_up();
  stop_cd_music();
  dispatch_queued();  // its play was aborted
  EXPECT_FALSE(disc().playing());
  play_cd_music();
  play_cd_music();  // the first of these two is superseded
  platform::clear_call_log();
  dispatch_queued();
  EXPECT_TRUE(logged("cd.play").empty());
  EXPECT_EQ(disc().position_ms(), track_start(2));
}

TEST_F(DiscMusic, ClosingTwiceReachesTheDeviceOnce) {
  pass_start_up();
  request_shutdown("", 0);
  EXPECT_EQ(cd_audio_open, 0);
  request_shutdown("Map not load!", kFatalCode);
  close_cd_audio();
  EXPECT_EQ(media_log(), (Log{"cd.stop", "cd.close"}));
  resume_cd_music();
  play_cd_music();
  EXPECT_EQ(media_log(), (Log{"cd.stop", "cd.close"}));
}

// Without a disc-audio device (or one that refuses the time format) every
// music operation does nothing and the game goes on.
TEST_F(DiscMusic, WithoutADeviceTheGameGoesOnSilent) {
  for (const char* refused : {"cd.open", "cd.time_format"}) {
    SCOPED_TRACE(refused);
    reset_all_state();
    backend.failures().fail(refused);
    start();
    EXPECT_EQ(cd_audio_open, 0);
    tick();
    handle_window_message(main_window, platform::MM_MCINOTIFY, platform::MCI_NOTIFY_SUCCESSFUL, 0);
    stop_cd_music();
    resume_cd_music();
    close_cd_audio();
    EXPECT_TRUE(logged("cd.").empty());
    EXPECT_EQ(screen_state, SCREEN_ENTER_MENU);
  }
}

}  // namespace
}  // namespace orveld

// The SDL back-end's clip player and disc music on SDL's dummy drivers, in
// real time: clips and tracks from the fixture kit, found the way the game
// names them.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "fixtures/clip_writer.h"
#include "platform/messages.h"
#include "platform/picture_fit.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_clip_screen.h"
#include "platform/sdl/sdl_clips.h"
#include "platform/sdl/sdl_disc_audio.h"
#include "platform/window.h"
#include "test_support.h"

namespace orveld {
namespace {

class SdlMedia : public test::GameTest {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    test::GameTest::SetUp();
    platform::register_window_class({0, platform::default_window_proc, "", "Test"});
    window = platform::create_window(0, "Test", "Test", 0, 0, 0, 640, 480);
  }
  // Lets a device work, as the back-end does, until `done` holds (at most 5 s).
  template <typename Done>
  bool serve_until(const std::function<void()>& serve, Done done) {
    for (Uint32 start = SDL_GetTicks(); SDL_GetTicks() - start < 5000;) {
      serve();
      if (done()) return true;
      SDL_Delay(5);
    }
    return false;
  }
  // The messages posted so far.
  std::vector<platform::Message> posted() {
    std::vector<platform::Message> found;
    platform::Message m;
    while (platform::peek_message(m)) found.push_back(m);
    return found;
  }
  platform::WindowHandle window = platform::kNoWindow;
};

TEST_F(SdlMedia, AClipPlaysToItsEndWithNoticesAndWhatIsNoClipDoesNotStart) {
  platform::SdlClips clips;
  dir.write("orveld/video/poster.flm", fixtures::write_clip({}));
  dir.write("orveld/video/broken.flm", std::vector<uint8_t>(5000, 0x33));
  EXPECT_EQ(clips.play_avi_file("DUMMY", window), 0);
  EXPECT_EQ(clips.play_avi_file("ORVELD\\VIDEO\\MISSING.FLM", window), 0);
  EXPECT_EQ(clips.play_avi_file("ORVELD\\VIDEO\\BROKEN.FLM", window), 0);
  EXPECT_EQ(clips.play_avi_file("ORVELD\\VIDEO", window), 0);  // a directory
  EXPECT_TRUE(posted().empty());

  const Uint32 start = SDL_GetTicks();
  ASSERT_EQ(clips.play_avi_file("ORVELD\\VIDEO\\POSTER.FLM", window), 1);
  EXPECT_EQ(clips.handle_avi_file_messages(0), 0);
  ASSERT_TRUE(serve_until([&] { clips.service(); }, [&] { return clips.handle_avi_file_messages(0) == 1; }));
  EXPECT_GE(SDL_GetTicks() - start, 490u);  // half a second of clip
  const std::vector<platform::Message> notices = posted();
  ASSERT_GE(notices.size(), 2u);  // at the start, and at the end at least
  for (const platform::Message& m : notices) {
    EXPECT_EQ(m.message, platform::WM_CLIP_NOTICE);
    EXPECT_EQ(m.window, window);
  }
  EXPECT_GE(clips.playback().pictures_shown(), 1);
  EXPECT_LE(clips.playback().pictures_shown(), 6);
  clips.service();
  EXPECT_TRUE(posted().empty());  // the end is told once

  clips.drop_avi_file();
  EXPECT_FALSE(clips.playing());
  EXPECT_EQ(clips.handle_avi_file_messages(0), 0);
}

// While a clip plays the game's loop only waits for messages: the back-end
// must wake it to let the clip go on, until the notice of its end.
TEST_F(SdlMedia, TheBackEndWakesTheWaitingLoopUntilTheClipHasEnded) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  platform::SdlBackend sdl;
  std::string error;
  ASSERT_TRUE(sdl.start(error)) << error;
  dir.write("ORVELD/VIDEO/POSTER.FLM", fixtures::write_clip({}));
  ASSERT_EQ(sdl.clips().play_avi_file("ORVELD\\VIDEO\\POSTER.FLM", window), 1);
  // Should nothing wake the wait, a watchdog does after five seconds.
  const SDL_TimerID watchdog = SDL_AddTimer(
      5000,
      [](Uint32, void*) -> Uint32 {
        SDL_Event event{};
        event.type = SDL_USEREVENT;
        SDL_PushEvent(&event);
        return 0;
      },
      nullptr);
  const Uint32 start = SDL_GetTicks();
  bool ended = false;
  while (!ended && SDL_GetTicks() - start < 5000) {
    sdl.wait_for_events();
    sdl.pump_events();
    for (const platform::Message& m : posted())
      ended =
          ended || (m.message == platform::WM_CLIP_NOTICE && sdl.clips().handle_avi_file_messages(0) == 1);
  }
  SDL_RemoveTimer(watchdog);
  EXPECT_TRUE(ended);
  EXPECT_LT(SDL_GetTicks() - start, 4000u);  // woken by the clip, not by the watchdog
}

TEST_F(SdlMedia, ADroppedClipStopsAtOnceAndTellsNothingMore) {
  platform::SdlClips clips;
  dir.write("ORVELD/VIDEO/WIN.FLM", fixtures::write_clip({}));
  ASSERT_EQ(clips.play_avi_file("ORVELD\\VIDEO\\WIN.FLM", window), 1);
  posted();
  clips.drop_avi_file();
  SDL_Delay(600);
  clips.service();
  EXPECT_TRUE(posted().empty());
  EXPECT_EQ(clips.handle_avi_file_messages(0), 0);
}

TEST_F(SdlMedia, TheDiscMusicPlaysTrackFilesAndWithoutThemThereIsNoDisc) {
  platform::SdlDiscAudio no_disc;
  EXPECT_FALSE(no_disc.open());
  EXPECT_FALSE(no_disc.set_track_time_format());

  dir.write("Orveld/Music/track02.wav", fixtures::write_music_track({}));
  dir.write("Orveld/Music/TRACK03.FLAC",
            fixtures::write_music_track({.format = fixtures::TrackFormat::flac}));
  platform::SdlDiscAudio disc;
  ASSERT_TRUE(disc.open());
  EXPECT_TRUE(disc.set_track_time_format());
  const Uint32 start = SDL_GetTicks();
  ASSERT_TRUE(disc.play(2, 11, window));
  ASSERT_TRUE(serve_until([&] { disc.service(); }, [&] { return !disc.playing(); }));
  EXPECT_GE(SDL_GetTicks() - start, 550u);  // two tracks of 300 ms
  std::vector<platform::Message> notices = posted();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].message, platform::MM_MCINOTIFY);
  EXPECT_EQ(notices[0].wparam, platform::MCI_NOTIFY_SUCCESSFUL);

  ASSERT_TRUE(disc.play(2, 11, window));
  disc.service();
  disc.stop();
  notices = posted();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].wparam, platform::MCI_NOTIFY_ABORTED);
  disc.close();
  EXPECT_FALSE(disc.play(2, 11, window));
}

TEST(SdlClipScreen, APictureTakesTheLargestRectangleOfItsShapeInTheMiddle) {
  struct Case {
    int32_t w, h, screen_w, screen_h;
    SDL_Rect want;
  };
  const Case cases[] = {
      {320, 240, 640, 480, {0, 0, 640, 480}},    // the same shape: the whole screen
      {320, 200, 640, 480, {0, 40, 640, 400}},   // wider: bars above and below
      {100, 200, 640, 480, {200, 0, 240, 480}},  // taller: bars left and right
      {640, 480, 800, 600, {0, 0, 800, 600}},   {0, 10, 640, 480, {0, 0, 0, 0}},  // no picture
  };
  for (const Case& c : cases) {
    const platform::PictureRect got = platform::fill_picture(c.screen_w, c.screen_h, c.w, c.h);
    EXPECT_EQ((std::vector<int>{got.x, got.y, got.width, got.height}),
              (std::vector<int>{c.want.x, c.want.y, c.want.w, c.want.h}))
        << c.w << "x" << c.h << " on " << c.screen_w << "x" << c.screen_h;
  }
}

}  // namespace
}  // namespace orveld

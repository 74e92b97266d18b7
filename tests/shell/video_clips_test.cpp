#include <algorithm>

#include "common/random.h"
#include "common/step_trace.h"
#include "graphics/display_device.h"
#include "services/input_capture.h"
#include "services/shutdown_request.h"
#include "shell/game_tick.h"
#include "world/party.h"
#include "media_fixture.h"

namespace orveld {
namespace {

using test::MediaTest;
using Log = MediaTest::Log;

const char* const kPosterPath = "clip.play ORVELD\\VIDEO\\POSTER.FLM";

class VideoClips : public MediaTest {
 protected:
  /// Runs the loop (time jumping ahead) until the clip is over.
  void run_until_clip_ends() {
    backend.set_auto_advance(true);
    for (int i = 0; i < 10 && video_playing != 0; ++i) main_loop_step();
    ASSERT_EQ(video_playing, 0);
  }
  /// The state as a clip started in game leaves it, at the end of the tick.
  void start_in_game(const char* name) {
    screen_state = SCREEN_GAME;
    current_map = 2;
    random_seed(7);  // no ambient sound in the tick
    return_state = SCREEN_GAME;
    set_step_observer([name](const std::string& step) {
      if (step == "update_world_upkeep") play_video_clip(name);  // as a village surrenders
    });
    run_game_tick();
    set_step_observer(nullptr);
  }
};

TEST_F(VideoClips, TheStartUpClipPlaysOnABlankScreenAndItsEndOpensTheMenu) {
  write_clip("POSTER.FLM");  // three seconds
  auto& screen = backend.headless_display().primary().pixels;
  std::fill(screen.begin(), screen.end(), uint16_t{0x1234});
  tick();
  EXPECT_EQ(media_log(), (Log{"display.cooperative_level 8", "cd.stop", "clip.play DUMMY", kPosterPath}));
  EXPECT_LT(log_index(kPosterPath), log_index("display.copy 0,0,640,480"));
  EXPECT_EQ(std::count(screen.begin(), screen.end(), 0), 640 * 480);
  EXPECT_EQ(video_playing, 1);
  EXPECT_EQ(screen_state, SCREEN_INTRO);  // until the clip ends

  platform::clear_call_log();
  run_until_clip_ends();
  EXPECT_EQ(backend.time_ms(), 3000u);
  EXPECT_EQ(backend.ticks_sent(), 0u);  // no tick while it played
  EXPECT_EQ(media_log(), (Log{"clip.drop", "display.cooperative_level 83", "cd.play 2-11"}));
  EXPECT_EQ(screen_state, SCREEN_ENTER_MENU);
  tick();
  EXPECT_EQ(screen_state, SCREEN_MAIN_MENU);
}

// A busy frame surface is locked again; one lost, at its lock or at the copy,
// is restored and the screen stays as it was; the clip plays in every case.
TEST_F(VideoClips, TheClipPlaysWhateverBecomesOfTheBlanking) {
  struct Case {
    const char* failure;
    int times;
    bool blanked;
    Log display;
  };
  const Case cases[] = {
      {"display.lock_busy", 3, true,
       {"display.cooperative_level 8", "display.lock", "display.lock", "display.lock", "display.lock",
        "display.unlock", "display.copy 0,0,640,480"}},
      {"display.lock", 1, false, {"display.cooperative_level 8", "display.lock", "display.restore"}},
      {"display.lock_error", 1, false, {"display.cooperative_level 8", "display.lock"}},
      {"display.copy", 1, false,
       {"display.cooperative_level 8", "display.lock", "display.unlock", "display.copy 0,0,640,480",
        "display.restore"}},
  };
  write_clip("POSTER.FLM");
  auto& screen = backend.headless_display().primary().pixels;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failure);
    screen_state = SCREEN_INTRO;
    std::fill(screen.begin(), screen.end(), uint16_t{0x1234});
    backend.failures().fail(c.failure, c.times);
    platform::clear_call_log();
    run_game_tick();
    EXPECT_EQ(video_playing, 1);
    EXPECT_EQ(logged("display."), c.display);
    EXPECT_EQ(std::count(screen.begin(), screen.end(), 0) == 640 * 480, c.blanked);
    handle_window_message(main_window, platform::WM_KEYDOWN, 'A', 0);
  }
}

TEST_F(VideoClips, WithoutTheVideoDirectoryTheMenuOpensAtOnceWithMusic) {
  run_game_tick();  // the tick alone, without its frame
  EXPECT_EQ(media_log(), (Log{"display.cooperative_level 8", "cd.stop", "clip.play DUMMY", kPosterPath,
                              "display.cooperative_level 83", "cd.play 2-11"}));
  EXPECT_TRUE(logged("display.lock").empty());  // the screen was never blanked
  EXPECT_EQ(video_playing, 0);
  EXPECT_EQ(screen_state, SCREEN_ENTER_MENU);
  EXPECT_EQ(cd_music_started, 1);
  tick();
  EXPECT_EQ(screen_state, SCREEN_MAIN_MENU);
}

TEST_F(VideoClips, AKeyEndsTheStartUpClipAndIsTakenInTheMenuEntry) {
  write_clip("POSTER.FLM");
  tick();
  post(platform::WM_KEYDOWN, 'N');
  EXPECT_EQ(main_loop_step(), LoopStep::dispatched);
  EXPECT_EQ(video_playing, 0);
  EXPECT_EQ(screen_state, SCREEN_ENTER_MENU);
  EXPECT_EQ(key_head, 1);
  tick();  // the key does nothing there; the menu opens
  EXPECT_EQ(key_tail, 1);
  EXPECT_EQ(screen_state, SCREEN_MAIN_MENU);
}

TEST_F(VideoClips, TheLibrarysLateEndReportChangesNothing) {
  write_clip("POSTER.FLM");
  tick();
  post(platform::WM_KEYDOWN, platform::VK_SPACE);
  backend.advance(3000);  // the clip's own end comes right behind the key
  EXPECT_EQ(main_loop_step(), LoopStep::dispatched);
  ASSERT_EQ(platform::queued_message_count(), 1);  // the library's notice
  EXPECT_EQ(screen_state, SCREEN_ENTER_MENU);
  screen_state = SCREEN_MAIN_MENU;  // as the next tick opens the menu
  platform::clear_call_log();
  EXPECT_EQ(main_loop_step(), LoopStep::dispatched);
  EXPECT_EQ(screen_state, SCREEN_MAIN_MENU);
  EXPECT_TRUE(media_log().empty());
}

TEST_F(VideoClips, ASurrenderClipGoesBackToTheGameWithItsPanelAndStripRedrawn) {
  write_clip("DEFEAT2.FLM");
  enable_step_trace(true);
  start_in_game("DEFEAT2.FLM");
  EXPECT_EQ(video_playing, 1);
  EXPECT_EQ(screen_state, SCREEN_GAME);
  EXPECT_EQ(logged("clip.play ORVELD\\VIDEO\\DEFEAT2.FLM").size(), 1u);
  clear_step_trace();
  post(platform::WM_KEYDOWN, platform::VK_ESCAPE);
  EXPECT_EQ(main_loop_step(), LoopStep::dispatched);
  EXPECT_EQ(screen_state, SCREEN_GAME);
  EXPECT_EQ(traced_steps(), (std::vector<std::string>{"draw_panel -1", "restore_inventory_strip"}));
  // The key waits for the game's next tick, where Escape opens the menu.
  ASSERT_EQ(key_head, 1);
  EXPECT_EQ(key_codes[0], static_cast<int32_t>(platform::VK_ESCAPE));
}

TEST_F(VideoClips, ASurrenderClipThatCannotStartRedrawsTheGameInTheSameTick) {
  enable_step_trace(true);
  start_in_game("DEFEAT2.FLM");
  EXPECT_EQ(video_playing, 0);
  EXPECT_EQ(screen_state, SCREEN_GAME);
  const auto& steps = traced_steps();
  ASSERT_GE(steps.size(), 2u);
  EXPECT_EQ((std::vector<std::string>{steps.end() - 2, steps.end()}),
            (std::vector<std::string>{"draw_panel -1", "restore_inventory_strip"}));
}

TEST_F(VideoClips, AClipDamagedMidwayEndsWhereItsDataStops) {
  auto bytes = fixtures::write_clip_stub({.frames = 100, .movie_bytes = 20000});  // four seconds
  bytes.resize(bytes.size() / 2);
  dir.write("ORVELD/VIDEO/POSTER.FLM", bytes);
  tick();
  ASSERT_EQ(video_playing, 1);
  run_until_clip_ends();
  EXPECT_GT(backend.time_ms(), 1900u);
  EXPECT_LT(backend.time_ms(), 2100u);
  EXPECT_EQ(screen_state, SCREEN_ENTER_MENU);
  EXPECT_EQ(logged("cd.play 2-11").size(), 1u);
}

TEST_F(VideoClips, AClipWithADamagedHeaderDoesNotStart) {
  auto bytes = fixtures::write_clip_stub({});
  bytes.resize(60);
  dir.write("ORVELD/VIDEO/POSTER.FLM", bytes);
  tick();
  EXPECT_EQ(video_playing, 0);
  EXPECT_EQ(screen_state, SCREEN_ENTER_MENU);
}

// The display refuses to leave or to take back exclusive mode: the program
// ends with code 16; the clip's return state is taken only at a clip's end.
TEST_F(VideoClips, ACooperativeLevelRefusedEndsTheProgram) {
  struct Case {
    const char* what;
    bool clip;
    const char* refused_after;  // the call after which the level is refused (none: at once)
    const char* message;
    int32_t state;
    Log media;
  };
  const Case cases[] = {
      {"after a clip that did not start", false, kPosterPath, "Error after AVI playing", SCREEN_INTRO,
       {"display.cooperative_level 8", "cd.stop", "clip.play DUMMY", kPosterPath, "display.cooperative_level 83",
        "cd.stop", "cd.close"}},
      {"before a clip", true, nullptr, "Error before AVI playing", SCREEN_INTRO,
       {"display.cooperative_level 8", "cd.stop", "cd.close"}},
      {"at a clip's end", true, "clip.drop", "Error after AVI playing", SCREEN_ENTER_MENU,
       {"display.cooperative_level 8", "cd.stop", "clip.play DUMMY", kPosterPath, "clip.drop",
        "display.cooperative_level 83", "cd.stop", "cd.close"}},
  };

  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    reset_all_state();
    backend.set_time_ms(0);
    start();
    if (c.clip) write_clip("POSTER.FLM");
    platform::set_call_observer([&](const std::string& entry) {
      if (c.refused_after && entry == c.refused_after) backend.failures().fail("display.cooperative_level");
    });
    if (!c.refused_after) backend.failures().fail("display.cooperative_level");
    tick();
    if (c.clip && video_playing) handle_window_message(main_window, platform::WM_KEYDOWN, 'A', 0);
    platform::set_call_observer(nullptr);
    EXPECT_EQ(media_log(), c.media);
    EXPECT_EQ(quit_requested, 1);
    EXPECT_STREQ(fatal_message, c.message);
    EXPECT_EQ(fatal_code, kFatalCode);
    EXPECT_EQ(screen_state, c.state);
    EXPECT_EQ(video_playing, 0);
    // The next message ends the program.
    post(platform::WM_MOUSEMOVE);
    EXPECT_EQ(main_loop_step(), LoopStep::dispatched);
    EXPECT_FALSE(platform::is_window(main_window));
  }
}

}  // namespace
}  // namespace orveld

// A game in progress run through the headless back-end with scripted input,
// watched from the outside: the cursor at a screen edge scrolls the view and
// the picture with it, and the game speed keys change how many world steps
// each tick makes.

#include <gtest/gtest.h>

#include <vector>

#include "data/map_files.h"
#include "data/world_files.h"
#include "fixtures/map_file_writer.h"
#include "fixtures/quest_file_writer.h"
#include "fixtures/world_file_writer.h"
#include "services/shutdown_request.h"
#include "shell/screen_states.h"
#include "shell_fixture.h"
#include "world/party.h"
#include "world/view.h"
#include "world/world_step.h"

namespace orveld {
namespace {

constexpr uint8_t kMap = 4;

class GameRun : public test::ShellTest {
 protected:
  // A new game's first tick to come: the hero of people 1 entering map 4,
  // a map of 60 x 30 tiles of ground, in the middle of it.
  void SetUp() override {
    ShellTest::SetUp();
    dir.write(world_file_name(1),
              fixtures::write_world_file(*fixtures::make_minimal_world(1, kMap, 60, 30)));
    dir.write("QUEST_R.RES", fixtures::write_quest_file(*fixtures::make_quest_image()));
    dir.write(map_file_name(kMap), fixtures::write_map_file(*fixtures::make_map_image(60, 30)));
    start();
    hero_copy.body_set = 1;
    ASSERT_EQ(load_world_files(), 1);
    screen_state = SCREEN_GAME;
    game_in_progress = 1;
    pending_map_change = kMap;
  }
  // Runs until `ticks` ticks have been sent since the start.
  void run_to_tick(uint32_t ticks) {
    while (backend.ticks_sent() < ticks) {
      backend.advance(60);
      ASSERT_NE(run_until_idle(), LoopStep::ended);
    }
    ASSERT_EQ(quit_requested, 0) << fatal_message;
  }
  std::vector<uint16_t> screen() { return backend.headless_display().primary().pixels; }
};

TEST_F(GameRun, TheCursorAtTheRightEdgeScrollsTheViewAndThePicture) {
  schedule("tick 3 mousemove 639 200\n");
  run_to_tick(3);  // the map is loaded and the view centred on the hero
  const Pixel centred{scroll_x, scroll_y};
  const std::vector<uint16_t> before = screen();
  run_to_tick(4);  // the move arrives after tick 3: tick 4 applies it and scrolls
  EXPECT_EQ((Pixel{scroll_x, scroll_y}), (Pixel{centred.x + 32, centred.y}));
  EXPECT_NE(screen(), before);
  run_to_tick(6);
  EXPECT_EQ(scroll_x, centred.x + 3 * 32);
  EXPECT_EQ(scroll_y, centred.y);
}

TEST_F(GameRun, TheViewStopsAtTheMapsFarEdge) {
  schedule("tick 3 mousemove 639 479\n");  // the bottom right corner: only down
  run_to_tick(100);
  EXPECT_EQ(scroll_y, map_height_px - view_height);
  const int32_t x = scroll_x;
  const std::vector<uint16_t> settled = screen();
  run_to_tick(102);
  EXPECT_EQ(scroll_x, x);
  EXPECT_EQ(scroll_y, map_height_px - view_height);
  EXPECT_EQ(screen(), settled);
}

TEST_F(GameRun, TheSpeedKeysChangeTheWorldStepsOfEachTick) {
  // Numpad + three times (the third is beyond the fastest), then - once.
  schedule(
      "tick 10 keydown 0x6B\n"
      "tick 20 keydown 0x6B\n"
      "tick 30 keydown 0x6B\n"
      "tick 40 keydown 0x6D\n");
  // The world steps of the ticks from `first` to `last`.
  auto steps_of_ticks = [&](uint32_t first, uint32_t last) {
    run_to_tick(first - 1);
    const int32_t before = world_step_counter;
    run_to_tick(last);
    return world_step_counter - before;
  };
  EXPECT_EQ(steps_of_ticks(2, 11), 10);      // tick 11 takes the first press after its steps
  EXPECT_EQ(steps_of_ticks(12, 21), 10 * 2);
  EXPECT_EQ(steps_of_ticks(22, 31), 10 * 3);
  EXPECT_EQ(steps_of_ticks(32, 41), 10 * 3);  // no faster than that
  EXPECT_EQ(steps_of_ticks(42, 51), 10 * 2);
}

}  // namespace
}  // namespace orveld

// Scripted play: the real main loop on the headless back-end, driven by the
// platform's scripted input, on a world the test builds from the fixture kit
// (the terrain scene and the kit's cast): the player selects the hero by his
// portrait, the hero walks where the right button sends him, kills a
// creature it is pointed at, and takes an exit to a second map that the
// left button walks him onto. Each run is checked on the screen the game presents and in
// the world's state.

#include <functional>
#include <string>

#include "data/map_loading.h"
#include "fixtures/map_file_writer.h"
#include "fixtures/records.h"
#include "fixtures/scene_kit.h"
#include "golden_frame.h"
#include "graphics/world_view.h"
#include "services/shutdown_request.h"
#include "shell/screen_states.h"
#include "shell_fixture.h"
#include "world/cell_grid.h"
#include "world/character_actions.h"
#include "world/selection.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

constexpr uint8_t kMap = 1, kSecondMap = 2;
constexpr Cell kHeroStart{10, 3};

class ScriptedPlay : public test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start();
    // The world of a game in progress: the terrain scene with the cast's
    // pictures, the hero alone in his party and nobody selected yet.
    ASSERT_TRUE(fixtures::build_scene("terrain", backend, {0, PIXEL_FORMAT_565}, scene));
    ASSERT_TRUE(fixtures::load_cast(scene.cast, PIXEL_FORMAT_565));
    current_map = kMap;
    visited_maps[kMap - 1] = 1;
    hero = 0;
    party_group = 0;
    groups[0] = fixtures::party_group_record(1, static_cast<uint16_t>(kHeroStart.row),
                                             static_cast<uint16_t>(kHeroStart.col), kMap);
    CharacterRecord& h = put(
        fixtures::place_human(0, 0, 0, fixtures::HumanPose::blade_drawn, 4, 0, 0), 0, kHeroStart);
    h.melee_skill = 100;
    h.strength = h.strength_base = 28;
    h.agility = h.agility_base = 20;
    h.endurance = h.endurance_base = 21;
    selection.fill(kNoCharacter);
    screen_state = SCREEN_GAME;
    game_in_progress = 1;
    backend.set_auto_advance(true);
    platform::clear_call_log();
  }

  // Stands a placed figure on a cell of the grid.
  static CharacterRecord& put(CharacterRecord& c, int32_t index, Cell cell) {
    c.row = c.dest_row = static_cast<uint16_t>(cell.row);
    c.col = c.dest_col = static_cast<uint16_t>(cell.col);
    occupy_cell(cell, character_number(index));
    set_character_action(index, (c.flags & ARMED) ? ACTION_STAND : ACTION_STAND_UNARMED);
    return c;
  }

  /// Where a cell's centre shows on the screen.
  static Pixel on_screen(Cell cell) {
    const Pixel p = get_cell_centre_pixel(cell);
    return {view_left + p.x - scroll_x, view_top + p.y - scroll_y};
  }

  /// Input at a tick counted from now: the pointer moved to a point, then
  /// a button ("l" or "r") pressed and released over it, a tick apart.
  void click_at(Pixel at, const std::string& button) {
    const uint32_t t = backend.ticks_sent();
    schedule(("tick " + std::to_string(t) + " mousemove " + std::to_string(at.x) + " " +
              std::to_string(at.y) + "\ntick " + std::to_string(t + 2) + " " + button +
              "buttondown\ntick " + std::to_string(t + 3) + " " + button + "buttonup\n")
                 .c_str());
  }
  void right_click_at(Pixel at) { click_at(at, "r"); }
  void left_click_at(Pixel at) { click_at(at, "l"); }

  /// The player clicks the hero's portrait, the first of the side panel.
  void select_the_hero() {
    ASSERT_EQ(selection_length(), 0);
    left_click_at({25, 25});
    run_ticks(4);
    ASSERT_EQ(selection_length(), 1);
    ASSERT_EQ(selection[0], 0);
  }

  /// Runs the main loop until it has served `ticks` more ticks.
  void run_ticks(uint32_t ticks) {
    const uint32_t until = backend.ticks_sent() + ticks;
    while (backend.ticks_sent() < until) ASSERT_NE(main_loop_step(), LoopStep::ended);
  }

  /// Runs ticks until `done` holds after one; the ticks run, or 0 when it
  /// still does not hold after `limit`.
  uint32_t run_until(const std::function<bool()>& done, uint32_t limit) {
    for (uint32_t n = 1; n <= limit; ++n) {
      run_ticks(1);
      if (done()) return n;
    }
    return 0;
  }

  const platform::HeadlessSurface& screen() { return backend.headless_display().primary(); }

  /// A hash of the screen's pixels round a cell: where a figure standing on
  /// it is drawn.
  uint64_t around(Cell cell) {
    const Pixel at = on_screen(cell);
    platform::HeadlessSurface box;
    box.width = 80;
    box.height = 80;
    for (int32_t y = at.y - 50; y < at.y + 30; ++y)
      for (int32_t x = at.x - 40; x < at.x + 40; ++x) box.pixels.push_back(screen().at(x, y));
    return test::frame_hash(box);
  }

  static Cell cell_of(const CharacterRecord& c) { return {c.row, c.col}; }

  fixtures::SceneData scene;
};

TEST_F(ScriptedPlay, TheHeroWalksToADistantCellTheRightButtonPointsAt) {
  const Cell target{26, 7};
  run_ticks(2);
  select_the_hero();
  const uint64_t first_frame = test::frame_hash(screen());
  const uint64_t target_before = around(target), start_before = around(kHeroStart);
  right_click_at(on_screen(target));
  const uint32_t ticks = run_until(
      [&] { return cell_of(characters[0]) == target && characters[0].orders == 0x40; }, 300);
  ASSERT_GT(ticks, 0u) << "the hero stands at " << characters[0].row << "," << characters[0].col;
  EXPECT_EQ(characters[0].flags & PICK_UP_ON_ARRIVAL, 0);  // nothing lay there to pick up
  run_ticks(1);                                            // the frame after the last step
  EXPECT_NE(test::frame_hash(screen()), first_frame);
  EXPECT_NE(around(target), target_before);     // he stands there now
  EXPECT_NE(around(kHeroStart), start_before);  // and no longer where he began
  ASSERT_TRUE(backend.headless_display().write_screen_png((dir.path() / "arrived.png").string()));
  const std::vector<uint8_t> png = dir.read("arrived.png");
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  // The system closes the window: the loop ends in order.
  schedule(("tick " + std::to_string(backend.ticks_sent() + 1) + " close\n").c_str());
  run_main_loop();
  EXPECT_EQ(main_loop_step(), LoopStep::ended);
  EXPECT_STREQ(fatal_message, "");
}

TEST_F(ScriptedPlay, TheHeroKillsTheCreatureTheRightButtonPointsAtWithWeaponsDrawn) {
  const Cell lair{10, 7};
  groups[1] = GroupRecord{};
  CharacterRecord& beast = put(fixtures::place_creature(1, 1, 0, 0), 1, lair);
  beast.hit_points = 60;
  GroupRecord& pack = groups[1];
  pack.home_row_min = pack.guard_row_min = 0;
  pack.home_row_max = pack.guard_row_max = 60;
  pack.home_col_min = pack.guard_col_min = 0;
  pack.home_col_max = pack.guard_col_max = 20;
  stop_character(1);
  run_ticks(2);
  select_the_hero();
  // The pointer rests on the middle of the creature's picture, where the
  // game draws it, for a frame before the click.
  right_click_at({beast.draw_x + beast.draw_width / 2, beast.draw_y + beast.draw_height / 2});
  run_ticks(2);
  ASSERT_EQ(hovered_character, &characters[1]);
  const uint64_t lair_before = around(lair);
  run_ticks(1);  // the tick that serves the click, after its world steps
  EXPECT_EQ(characters[0].orders, 0x41);
  EXPECT_EQ(characters[0].target, 2);
  const uint32_t ticks = run_until([] { return !is_alive(characters[1]); }, 400);
  ASSERT_GT(ticks, 0u) << "the creature has " << characters[1].hit_points << " hit points left";
  EXPECT_TRUE(is_alive(characters[0]));
  run_ticks(20);
  EXPECT_NE(around(lair), lair_before);
}

TEST_F(ScriptedPlay, AWalkOntoAnExitTakesTheHeroToTheSecondMap) {
  // An exit zone of three by two cells leading to the second map's (30, 10).
  exit_zones[0] = fixtures::exit_zone(kMap, kSecondMap, 24, 6, 26, 7, 30, 10);
  exit_zone_count = 1;
  for (int32_t row = 24; row <= 26; ++row)
    for (int32_t col = 6; col <= 7; ++col) cell_grid[row][col] |= CELL_EXIT;
  const auto second = fixtures::make_map_image();
  dir.write("ORVELD.2", fixtures::write_map_file(*second));
  run_ticks(2);
  select_the_hero();
  const uint64_t first_frame = test::frame_hash(screen());
  // A left click walks without picking up, so the exit is taken on arrival.
  left_click_at(on_screen({25, 6}));
  const uint32_t ticks = run_until([] { return current_map == kSecondMap; }, 300);
  ASSERT_GT(ticks, 0u) << "the hero stands at " << characters[0].row << "," << characters[0].col;
  run_ticks(2);
  EXPECT_EQ(cell_of(characters[0]), (Cell{30, 10}));
  EXPECT_EQ(groups[0].map, kSecondMap);
  EXPECT_EQ(visited_maps[kSecondMap - 1], 1);
  EXPECT_NE(test::frame_hash(screen()), first_frame);
  EXPECT_TRUE(logged("request_shutdown").empty());
}

}  // namespace
}  // namespace orveld

// The scrolling of the game view: at the screen's edges under the cursor,
// within the map's limits, after the followed character, and the first
// visible cell and tile the renderer starts from.

#include "interface/view_scrolling.h"

#include <gtest/gtest.h>

#include "services/input_capture.h"
#include "test_support.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

// The 640 x 480 layout: the play area is 528 x 445 pixels from (112, 0).
constexpr int32_t kMapWidth = 2000;
constexpr int32_t kMapHeight = 1500;

class ViewScrolling : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    apply_screen_layout(kScreenLayouts[0]);
    map_width_px = kMapWidth;
    map_height_px = kMapHeight;
    scroll_x = scroll_y = 200;
    point_at(300, 200);
  }
  static void point_at(int32_t x, int32_t y) {
    mouse_x = x;
    mouse_y = y;
  }
  static Pixel scrolled() { return {scroll_x, scroll_y}; }
};

// --- edge scrolling ---

struct EdgeCase {
  const char* description;
  int32_t mouse_x, mouse_y;
  Pixel scroll;
};

class EdgeScrolling : public ViewScrolling, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(EdgeScrolling, TheCursorAtAnEdgeMovesTheView32Pixels) {
  const EdgeCase& c = GetParam();
  point_at(c.mouse_x, c.mouse_y);
  scroll_view();
  EXPECT_EQ(scrolled(), c.scroll);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, EdgeScrolling,
    ::testing::ValuesIn(std::vector<EdgeCase>{
        {"inside", 300, 200, {200, 200}},
        {"left", 0, 200, {168, 200}},
        {"right", 639, 200, {232, 200}},
        {"top", 300, 0, {200, 168}},
        {"bottom", 300, 479, {200, 232}},
        {"top left corner", 0, 0, {168, 168}},
        {"top right corner", 639, 0, {232, 168}},
        // The bottom row is the strip's: there the view moves only down.
        {"bottom left corner", 0, 479, {200, 232}},
        {"bottom right corner", 639, 479, {200, 232}},
        {"one pixel in from the left", 1, 200, {200, 200}},
        {"one row above the bottom", 0, 478, {168, 200}},
    }),
    [](const auto& info) { return test::case_name(info.param.description); });

struct LimitCase {
  const char* description;
  Pixel start;
  int32_t mouse_x, mouse_y;
  Pixel scroll;
};

class ScrollLimits : public ViewScrolling, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ScrollLimits, TheViewStaysWithinTheMap) {
  const LimitCase& c = GetParam();
  scroll_x = c.start.x;
  scroll_y = c.start.y;
  point_at(c.mouse_x, c.mouse_y);
  scroll_view();
  EXPECT_EQ(scrolled(), c.scroll);
}

// The far limits: 2000 - 528 = 1472 across, 1500 - 445 = 1055 down.
INSTANTIATE_TEST_SUITE_P(
    Limits, ScrollLimits,
    ::testing::ValuesIn(std::vector<LimitCase>{
        {"at the left margin", {58, 200}, 0, 200, {58, 200}},
        {"short of the left margin", {70, 200}, 0, 200, {58, 200}},
        {"at the top margin", {200, 32}, 300, 0, {200, 32}},
        {"short of the top margin", {200, 50}, 300, 0, {200, 32}},
        {"at the right edge", {1472, 200}, 639, 200, {1472, 200}},
        {"short of the right edge", {1460, 200}, 639, 200, {1472, 200}},
        {"at the bottom edge", {200, 1055}, 300, 479, {200, 1055}},
        {"short of the bottom edge", {200, 1040}, 300, 479, {200, 1055}},
    }),
    [](const auto& info) { return test::case_name(info.param.description); });

TEST_F(ViewScrolling, AMoveFindsTheFirstVisibleCellAndTile) {
  point_at(639, 0);  // to (232, 168)
  scroll_view();
  // (232, 168) is the centre of cell (10, 3) and of tile (5, 1); the ground
  // starts a tile up and left of it.
  EXPECT_EQ((Cell{first_cell_row, first_cell_col}), (Cell{10, 3}));
  EXPECT_EQ((Cell{first_tile_row, first_tile_col}), (Cell{4, 0}));

  // To (200, 168): above the slanted edges of cell (10, 2) and of tile
  // (5, 1), so in the cell above-right and the tile above of each.
  point_at(0, 200);
  scroll_view();
  EXPECT_EQ((Cell{first_cell_row, first_cell_col}), (Cell{9, 3}));
  EXPECT_EQ((Cell{first_tile_row, first_tile_col}), (Cell{3, 0}));
}

TEST_F(ViewScrolling, AViewThatStaysPutIsNeitherClampedNorLookedUpAgain) {
  scroll_x = 20;  // outside the margin, as nothing here moves it
  first_cell_row = first_tile_row = 99;
  scroll_view();
  EXPECT_EQ(scroll_x, 20);
  EXPECT_EQ(first_cell_row, 99);
  EXPECT_EQ(first_tile_row, 99);
}

// --- following ---

class Following : public ViewScrolling {
 protected:
  void SetUp() override {
    ViewScrolling::SetUp();
    followed_character = 3;
    // Far right of the follower, so that the view comes back to put it 60
    // pixels inside the left side: the x it is taken at is scroll_x + 60.
    scroll_x = 1400;
    follower().pixel_x = 1000;
    follower().draw_x = 1000;
    follower().draw_width = 40;
    // Its sprite's middle 400 pixels down: inside the view's height.
    follower().draw_y = 380;
    follower().draw_height = 40;
    follower().action = ACTION_STAND;
  }
  static CharacterRecord& follower() { return characters[3]; }
  static int32_t followed_x() {
    scroll_view();
    return scroll_x + kFollowMarginX;
  }
};

struct WalkCase {
  const char* description;
  uint8_t action;
  int8_t facing;
  uint8_t frame;
  int32_t x;
};

class FollowingAWalker : public Following, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(FollowingAWalker, AWalkerIsTakenFromItsCellCentreAndFrame) {
  const WalkCase& c = GetParam();
  follower().action = c.action;
  follower().facing = c.facing;
  follower().frame = c.frame;
  EXPECT_EQ(followed_x(), c.x);
}

// Standing or walking north or south it is taken at its sprite's middle:
// 2 x ((1000 + 20 + 1) / 2) - 112 = 908.
INSTANTIATE_TEST_SUITE_P(
    Walks, FollowingAWalker,
    ::testing::ValuesIn(std::vector<WalkCase>{
        {"east at frame 4", ACTION_WALK, DIR_E, 4, 1020},
        {"east unarmed at frame 4", ACTION_WALK_UNARMED, DIR_E, 4, 1020},
        {"west at frame 5", ACTION_WALK, DIR_W, 5, 975},
        {"north west at frame 5", ACTION_WALK, DIR_NW, 5, 988},
        {"south west at frame 5", ACTION_WALK, DIR_SW, 5, 988},
        {"north east at frame 3", ACTION_WALK, DIR_NE, 3, 1007},
        {"south east at frame 3", ACTION_WALK, DIR_SE, 3, 1007},
        {"north", ACTION_WALK, DIR_N, 4, 908},
        {"south", ACTION_WALK, DIR_S, 4, 908},
        {"standing", ACTION_STAND, DIR_E, 4, 908},
        {"striking", ACTION_STRIKE, DIR_W, 4, 908},
    }),
    [](const auto& info) { return test::case_name(info.param.description); });

TEST_F(Following, TheSpritesMiddleIsRaisedToAnEvenPixel) {
  follower().draw_x = 1001;  // middle 1021, odd: 1022 - 112
  EXPECT_EQ(followed_x(), 910);
  follower().draw_x = 1002;  // middle 1022, even: kept
  EXPECT_EQ(followed_x(), 910);
}

// The follower's middle lies at (908, 400).
TEST_F(Following, TheViewKeepsTheFollowerInsideItsMargins) {
  scroll_x = 100;  // 908 beyond the right margin at 100 + 528 - 60
  scroll_y = 200;  // 400 within 250..594
  scroll_view();
  EXPECT_EQ(scrolled(), (Pixel{908 - 528 + 60, 200}));

  scroll_y = 360;  // 400 above the top margin at 410
  scroll_view();
  EXPECT_EQ(scrolled(), (Pixel{440, 400 - 50}));

  follower().draw_y = 420;  // its middle at y = 440
  scroll_y = 40;            // 440 past the bottom margin at 40 + 445 - 50
  scroll_view();
  EXPECT_EQ(scroll_y, 440 - 445 + 50);
}

TEST_F(Following, AFollowerInsideTheMarginsLeavesTheViewAlone) {
  scroll_x = 908 - 100;
  scroll_y = 200;
  first_cell_row = 99;
  scroll_view();
  EXPECT_EQ(scrolled(), (Pixel{808, 200}));
  EXPECT_EQ(first_cell_row, 99);
}

TEST_F(Following, TheEdgeMovesTheViewAndTheFollowerHasTheLastWord) {
  scroll_x = 808;
  point_at(639, 200);  // to 840, where 908 is still inside the margins
  scroll_view();
  EXPECT_EQ(scroll_x, 840);
  scroll_x = 860;  // to 892, where 908 would lie inside the left margin
  scroll_view();
  EXPECT_EQ(scroll_x, 908 - 60);
}

TEST_F(Following, NobodyOrABadIndexIsNotFollowed) {
  for (int32_t nobody : {kNoCharacter, kCharacterCount, -7}) {
    followed_character = nobody;
    scroll_view();
    EXPECT_EQ(scroll_x, 1400) << nobody;
  }
}

}  // namespace
}  // namespace orveld

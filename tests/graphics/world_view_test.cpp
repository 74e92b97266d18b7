#include "graphics/world_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/random.h"
#include "graphics/blitter_state.h"
#include "graphics/ground_layer.h"
#include "graphics/palette_bank.h"
#include "world/sprite_hit_test.h"
#include "graphics/terrain_pictures.h"
#include "graphics/world_view_scene.h"
#include "services/input_capture.h"
#include "world/map_terrain.h"
#include "world/selection.h"
#include "world/view.h"
#include "world/world_step.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

using test::kBlank;

class WorldViewTest : public test::WorldViewScene {};

// Rows lie 32 pixels apart and columns 116, odd rows shifted right by 58;
// with the camera at the corner, world (0, 0) shows at the play area's
// top-left corner (112, 0).
TEST_F(WorldViewTest, TilesLieInStaggeredRowsFromTheViewOrigin) {
  struct Case {
    int32_t row, col, x, y;
  };
  const Case cases[] = {{0, 0, 112, 0}, {1, 0, 170, 32}, {2, 1, 228, 64}, {3, 2, 402, 96}, {13, 4, 634, 416}};
  add_picture(0, 4, 2, 0x7C00);
  for (const Case& c : cases) set_tile(c.row, c.col, 1, 0);
  draw();
  for (const Case& c : cases) {
    EXPECT_EQ(pixel(c.x, c.y), 0x7C00) << c.row << "," << c.col;
    EXPECT_EQ(pixel(c.x + 3, c.y + 3), 0x7C00) << c.row << "," << c.col;
    EXPECT_EQ(pixel(c.x - 1, c.y + 1), kBlank) << c.row << "," << c.col;
    EXPECT_EQ(pixel(c.x + 4, c.y + 1), kBlank) << c.row << "," << c.col;
  }
  EXPECT_EQ(view_origin_x, 112);
  EXPECT_EQ(view_origin_y, 0);
}

TEST_F(WorldViewTest, TheOverlayIsDrawnOverTheGroundEachInItsOwnPalette) {
  add_picture(0, 6, 3, 0x001F);  // ground
  add_picture(1, 2, 4, 0x03E0);  // overlay
  set_tile(0, 0, 1, 2);
  set_tile(0, 1, 0, 2);  // an overlay alone
  set_tile(0, 2, 1, 0);  // a ground alone
  draw();
  EXPECT_EQ(pixel(112, 0), 0x03E0);
  EXPECT_EQ(pixel(113, 1), 0x03E0);
  EXPECT_EQ(pixel(114, 2), 0x001F);
  EXPECT_EQ(pixel(228, 0), 0x03E0);
  EXPECT_EQ(pixel(230, 0), kBlank);
  EXPECT_EQ(pixel(344, 0), 0x001F);
  EXPECT_EQ(pixel(349, 5), 0x001F);
}

// Only the visible window is drawn: rows and columns from the first tile,
// as many as the layout shows. Near the map's last row and column the
// window reaches past the grid, where nothing lies.
TEST_F(WorldViewTest, OnlyTheVisibleWindowOfTilesIsDrawn) {
  add_picture(0, 2, 2, 0x7C00);
  set_tile(0, 0, 1, 0);
  first_tile_row = 1;
  draw();
  EXPECT_EQ(pixel(112, 0), kBlank);  // row 0 lies before the window

  frame.assign(frame.size(), kBlank);
  first_tile_row = kTileRows - 2;  // the window's rows run to 174
  first_tile_col = kTileCols - 4;  // and its columns to 82
  scroll_x = kTileWidth * first_tile_col;
  scroll_y = kTileHalfHeight * first_tile_row;
  set_tile(kTileRows - 1, kTileCols - 1, 1, 0);
  draw();
  // Row 159 (odd), column 79: world (116 x 79 + 58, 32 x 159), on screen
  // 112 + 116 x 3 + 58 = 518 and 32.
  EXPECT_EQ(pixel(518, 32), 0x7C00);
  EXPECT_EQ(pixel(519, 33), 0x7C00);
}

TEST_F(WorldViewTest, NothingOfTheWorldIsDrawnOutsideThePlayArea) {
  add_picture(0, 8, 2, 0x7C00);
  scroll_x = 4;  // tile (0, 0) starts 4 pixels left of the play area
  set_tile(0, 0, 1, 0);
  add_picture(1, 40, 3, 0x001F);
  set_tile(13, 0, 2, 0);  // rows 416 to 455 of the screen, past the bottom at 444
  draw();
  EXPECT_EQ(pixel(170, 444), 0x001F);
  EXPECT_EQ(pixel(111, 0), kBlank);
  EXPECT_EQ(pixel(112, 0), 0x7C00);
  EXPECT_EQ(pixel(115, 7), 0x7C00);
  EXPECT_EQ(pixel(116, 0), kBlank);
  for (int32_t y = view_bottom + 1; y < screen_height; ++y)
    for (int32_t x = 0; x < screen_width; ++x) ASSERT_EQ(pixel(x, y), kBlank) << x << "," << y;
}

// While the inventory strip is shown, the world stops one row above it.
TEST_F(WorldViewTest, TheWorldStaysClearOfTheInventoryStrip) {
  add_picture(0, 40, 2, 0x7C00);
  set_tile(12, 0, 1, 0);  // screen rows 384 to 423
  strip_top = 400;
  for (int32_t shown : {0, 1}) {
    strip_character = shown;
    frame.assign(frame.size(), kBlank);
    draw();
    EXPECT_EQ(pixel(112, 399), 0x7C00) << shown;
    EXPECT_EQ(pixel(112, 400), shown != 0 ? kBlank : 0x7C00) << shown;
    EXPECT_EQ(pixel(112, 423), shown != 0 ? kBlank : 0x7C00) << shown;
  }
}

// A tile number without a picture (outside the pack, or the loader refused
// it) draws nothing, and a picture's palette outside the bank draws with the first.
TEST_F(WorldViewTest, TilesWithoutAPictureDrawNothing) {
  add_picture(0, 2, 2, 0x7C00);
  set_tile(0, 0, 200, 0);  // picture 199: no picture
  set_tile(0, 1, 1, 0);
  draw();
  EXPECT_EQ(pixel(112, 0), kBlank);
  EXPECT_EQ(pixel(228, 0), 0x7C00);
}

TEST_F(WorldViewTest, DecorationsLieAtTheirWorldPositionsInListOrder) {
  add_picture(5, 4, 2, 0x7C00);
  add_picture(6, 2, 3, 0x001F);
  decorations[0] = {5, 2 * kPaletteBytes, {}, 40, 20};
  decorations[1] = {6, 3 * kPaletteBytes, {}, 42, 22};  // over the first
  decorations[2] = {600, 0, {}, 0, 0};                  // past the tile table
  decorations[3] = {-1, 0, {}, 0, 0};
  decorations[4] = {5, 7, {}, 100, 100};  // no palette of the bank: the first palette
  decorations[5] = {6, 3 * kPaletteBytes, {}, 200, 200};  // beyond the count
  decoration_count = 5;
  palette_bank[1] = 0x0421;
  draw();
  EXPECT_EQ(pixel(152, 20), 0x7C00);
  EXPECT_EQ(pixel(154, 22), 0x001F);
  EXPECT_EQ(pixel(155, 23), 0x001F);
  EXPECT_EQ(pixel(155, 20), 0x7C00);
  EXPECT_EQ(pixel(112, 0), kBlank);
  EXPECT_EQ(pixel(212, 100), 0x0421);
  EXPECT_EQ(pixel(312, 200), kBlank);
}

// Each drawn view takes two draws of the generator, the middle flicker
// first, and notes the mouse as the point of this frame's hover test. At the
// first step of a day the sky is rolled first: three draws.
TEST_F(WorldViewTest, EachViewFixesItsOriginHoverPointAndFlicker) {
  scroll_x = 300;
  scroll_y = 70;
  mouse_x = 250;
  mouse_y = 120;
  for (const int32_t step : {1, 0, 21600 * 2}) {
    world_step_counter = step;
    const int32_t sky_draws = step % 21600 == 0 ? 1 : 0;
    for (uint32_t seed : {1u, 77u, 123456u}) {
      random_seed(seed);
      for (int32_t i = 0; i < sky_draws; ++i) random_next();
      const int32_t first = random_next();
      const int32_t second = random_next();
      const uint32_t after = random_state();
      random_seed(seed);
      draw();
      EXPECT_EQ(flicker_mid, first % 4 + 8) << seed << " at " << step;
      EXPECT_EQ(flicker_high, second % 8 + 16) << seed << " at " << step;
      EXPECT_EQ(random_state(), after) << seed << " at " << step;
    }
  }
  EXPECT_EQ(view_origin_x, 112 - 300);
  EXPECT_EQ(view_origin_y, -70);
  EXPECT_EQ(hit_test_x, 250);
  EXPECT_EQ(hit_test_y, 120);
}

}  // namespace
}  // namespace orveld

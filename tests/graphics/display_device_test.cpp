// The display layouts, the set-up of the device and its failures, and the camera.

#include "graphics/display_device.h"

#include <string>
#include <vector>

#include "graphics/blitter_state.h"
#include "platform/call_log.h"
#include "platform/cursor.h"
#include "services/input_capture.h"
#include "shell/frame_presentation.h"
#include "test_support.h"
#include "world/geometry.h"

namespace orveld {
namespace {

class DisplayDevice : public test::GameTest {
 protected:
  platform::CallLogRecording call_log_on;  // these tests read the call log
  platform::HeadlessDisplay& display() { return backend.headless_display(); }
  /// The system cursor's display count (shown while 0 or more).
  static int32_t cursor_count() {
    platform::show_cursor(true);
    return platform::show_cursor(false);
  }
};

TEST_F(DisplayDevice, EachModeSetsItsLayout) {
  struct Case {
    int32_t mode;
    std::vector<int32_t> want;  // index, width, height, right, bottom, view l r t b, view w h, tiles c r
  };
  const Case cases[] = {
      {0x111, {0, 640, 480, 639, 479, 112, 639, 0, 444, 528, 445, 7, 17}},
      {0x114, {1, 800, 600, 799, 599, 140, 799, 0, 555, 660, 556, 9, 20}},
      {0x999, {1, 800, 600, 799, 599, 140, 799, 0, 555, 660, 556, 9, 20}},  // any other mode
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    click_latch = 3;
    ASSERT_EQ(set_display_mode(c.mode), 1);
    EXPECT_EQ((std::vector<int32_t>{display_mode_index, screen_width, screen_height, screen_right,
                                    screen_bottom, view_left, view_right, view_top, view_bottom,
                                    view_width, view_height, visible_tile_cols, visible_tile_rows}),
              c.want);
    EXPECT_EQ(click_latch, 0);
    EXPECT_EQ(clip_rect.right, screen_right);
    EXPECT_EQ(clip_rect.bottom, screen_bottom);
    EXPECT_EQ(surface_pitch, screen_width);
    EXPECT_EQ(display().back().width, screen_width);
    EXPECT_EQ(display().primary().height, screen_height);
    EXPECT_EQ(display().cooperative_level(), platform::DDSCL_EXCLUSIVE_FULLSCREEN);
  }
}

TEST_F(DisplayDevice, TheScreensGreenMaskGivesTheColourDepth) {
  display().green_mask = 0x3E0;
  ASSERT_EQ(set_display_mode(DISPLAY_MODE_640X480), 1);
  EXPECT_EQ(colour_depth, 15);
  display().green_mask = 0x7E0;
  ASSERT_EQ(set_display_mode(DISPLAY_MODE_640X480), 1);
  EXPECT_EQ(colour_depth, 16);
}

TEST_F(DisplayDevice, AFailureAtEachStepReleasesEverythingAndKeepsTheLayout) {
  const char* steps[] = {"display.create", "display.cooperative_level", "display.set_mode",
                         "display.create_primary", "display.create_back"};
  for (const char* step : steps) {
    SCOPED_TRACE(step);
    ASSERT_EQ(set_display_mode(DISPLAY_MODE_640X480), 1);
    cursor_save_under.fill(0x1111);
    const int32_t count = cursor_count();
    platform::clear_call_log();
    backend.failures().fail(step);
    EXPECT_EQ(set_display_mode(DISPLAY_MODE_800X600), 0);
    EXPECT_FALSE(direct_draw || primary_surface || back_surface);
    EXPECT_FALSE(display().created());
    EXPECT_FALSE(display().back().exists() || display().primary().exists());
    EXPECT_EQ(screen_width, 800);  // the layout set before the device stays
    EXPECT_EQ(cursor_save_under[0], 0x1111);
    // The release shows the cursor, the set-up hides it, and the release
    // after a failure shows it again; a failed creation has nothing to release.
    const bool created = std::string(step) != "display.create";
    EXPECT_EQ(cursor_count(), count + (created ? 1 : 0));
    // Nothing is locked or copied without surfaces.
    platform::clear_call_log();
    present_frame();
    EXPECT_TRUE(platform::call_log().empty());
  }
}

TEST_F(DisplayDevice, AModeChangeRecreatesTheDeviceAndEmptiesTheCursorBackground) {
  ASSERT_EQ(set_display_mode(DISPLAY_MODE_640X480), 1);
  cursor_save_under.fill(0x2222);
  const int32_t count = cursor_count();
  platform::clear_call_log();
  ASSERT_EQ(set_display_mode(DISPLAY_MODE_800X600), 1);
  EXPECT_EQ(platform::call_log(),
            (std::vector<std::string>{"display.release", "display.create",
                                      "display.cooperative_level 83", "display.set_mode 800x600x16",
                                      "display.create_primary", "display.create_back"}));
  EXPECT_EQ(cursor_save_under[1023], 0);
  EXPECT_EQ(cursor_count(), count);  // shown and hidden once
}

TEST_F(DisplayDevice, CentringKeepsTheViewOnTheMap) {
  ASSERT_EQ(set_display_mode(DISPLAY_MODE_640X480), 1);
  struct Case {
    int32_t map_w, map_h, x, y, want_x, want_y;
  };
  const Case cases[] = {
      {5000, 3000, 1000, 800, 680, 560},    // the point shows at the screen's middle
      {5000, 3000, 10, 10, 58, 32},         // near the map's top-left corner
      {5000, 3000, 4990, 2990, 4472, 2555}, // near its far corner: map - view
      {500, 400, 1000, 800, -28, -45},      // a map narrower than the view ends below 58
      {500, 400, 0, 0, 58, 32},             // the lower bound is not checked again
  };
  for (const Case& c : cases) {
    map_width_px = c.map_w;
    map_height_px = c.map_h;
    center_view_on(c.x, c.y);
    EXPECT_EQ(scroll_x, c.want_x) << c.x;
    EXPECT_EQ(scroll_y, c.want_y) << c.y;
  }
}

TEST_F(DisplayDevice, TheFirstTileIsOneBeforeTheScrollPositionButNotBelowZero) {
  ASSERT_EQ(set_display_mode(DISPLAY_MODE_640X480), 1);
  map_width_px = 9000;
  map_height_px = 5000;
  center_view_on(58 + 320, 32 + 240);  // scroll (58, 32): tile (0, 0), cell (2, 1)
  EXPECT_EQ(first_tile_row, 0);
  EXPECT_EQ(first_tile_col, 0);
  EXPECT_EQ((Cell{first_cell_row, first_cell_col}), find_cell_at_pixel({58, 32}));
  center_view_on(1000 + 320, 600 + 240);
  const Cell tile = find_tile_at_pixel({1000, 600});
  ASSERT_GT(tile.row, 0);
  ASSERT_GT(tile.col, 0);
  EXPECT_EQ(first_tile_row, tile.row - 1);
  EXPECT_EQ(first_tile_col, tile.col - 1);
}

}  // namespace
}  // namespace orveld

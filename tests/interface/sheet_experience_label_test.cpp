// The sample sheet names the free experience (number 24, centred over the
// raise column) on the row it shares with number 0: the label stays clear of
// both numbers however wide they are, in both layouts.

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <vector>

#include "fixtures/interface_art.h"
#include "fixtures/panel_art.h"
#include "fixtures/scene_kit.h"
#include "fixtures/world_builders.h"
#include "graphics/draw_queues.h"
#include "interface/character_sheet.h"
#include "interface/panel_buttons.h"
#include "interface/panels.h"
#include "test_support.h"
#include "world/selection.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

constexpr int32_t kBandHeight = 20;

class SheetExperienceLabel : public test::GameTest, public ::testing::WithParamInterface<int32_t> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(fixtures::build_scene("sheet", backend, {GetParam(), PIXEL_FORMAT_565}, data_));
  }

  /// The screen with the sheet drawn again, numbers 0 and 24 showing the value.
  std::vector<uint16_t> sheet_showing(int32_t value) {
    CharacterRecord& h = characters[hero];
    h.experience = h.experience_spent = value;
    clear_draw_queues();
    draw_panel(panel_drawing_number(PANEL_CHARACTER));
    return fixtures::present_scene_frame(backend).pixels;
  }

  fixtures::SceneData data_;
};

// The label is what the sheet writes in its colour on number 24's row, right
// of where number 0 starts; the numbers are what changes when both grow from
// 0 to their widest. No pixel of theirs lies on the label or beside it.
TEST_P(SheetExperienceLabel, NoLabelPixelTouchesTheNumbersAtTheirWidest) {
  const int32_t layout = GetParam();
  const auto& points = sheet_number_points[static_cast<size_t>(layout)];
  const int32_t top = std::min(points[0].y, points[24].y), width = screen_width;
  const uint16_t label_colour =
      fixtures::screen_colour(fixtures::interface_art_palette()[fixtures::panel_art::kLabel], PIXEL_FORMAT_565);
  const std::vector<uint16_t> narrow = sheet_showing(0);
  const auto at = [&](const std::vector<uint16_t>& frame, int32_t x, int32_t y) {
    return frame[static_cast<size_t>(y * width + x)];
  };
  int32_t label_pixels = 0;
  for (int32_t y = points[24].y; y < points[24].y + kBandHeight; ++y)
    for (int32_t x = points[0].x; x < width; ++x) label_pixels += at(narrow, x, y) == label_colour;
  ASSERT_GT(label_pixels, 0) << "no label on number 24's row";

  // The small font's 1 and 7 are narrower than its other digits, so the
  // widest text of a 32-bit number is not INT32_MIN's.
  for (const int32_t value : {INT32_MIN, -2099999999}) {
    SCOPED_TRACE(value);
    const std::vector<uint16_t> wide = sheet_showing(value);
    int32_t touching = 0, number_pixels = 0;
    for (int32_t y = top; y < points[24].y + kBandHeight; ++y)
      for (int32_t x = 0; x < width; ++x) {
        if (at(wide, x, y) == at(narrow, x, y)) continue;
        ++number_pixels;
        for (int32_t dy = -1; dy <= 1; ++dy)
          for (int32_t dx = -1; dx <= 1; ++dx)
            touching += y + dy >= points[24].y && x + dx >= points[0].x && x + dx < width &&
                        at(narrow, x + dx, y + dy) == label_colour;
      }
    EXPECT_GT(number_pixels, 0) << "the numbers did not change";
    EXPECT_EQ(touching, 0) << "pixels of the numbers lie on the label or beside it";
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, SheetExperienceLabel, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                           return info.param == 0 ? "640x480" : "800x600";
                         });

}  // namespace
}  // namespace orveld

// Golden frames of the trade screen in both layouts with each kind of
// partner: a village's merchant, a conquered village's smith, a party member
// and a pile.

#include <gtest/gtest.h>

#include <string>

#include "fixtures/interface_art.h"
#include "fixtures/scene_kit.h"
#include "fixtures/trade_screen_art.h"
#include "golden_scene_test.h"
#include "interface/button_rects.h"
#include "world/view.h"
#include "test_support.h"

namespace orveld {
namespace {

using test::GoldenCase;
using test::golden_name;

using TradeScreenGoldenTest = test::GoldenSceneTest;

// Besides the hash: the buttons and the two halves of the frame show where
// the layout puts them.
TEST_P(TradeScreenGoldenTest, MatchesItsGoldenFrame) {
  const GoldenCase& c = GetParam();
  ASSERT_TRUE(fixtures::build_scene(c.scene, backend, {c.layout, c.format}, data));
  const platform::HeadlessSurface& screen = fixtures::present_scene_frame(backend);
  test::expect_golden_frame(golden_name(c), screen, c.format, c.stored);
  const std::vector<uint16_t> palette = fixtures::interface_art_palette();
  const auto colour = [&](uint8_t index) { return fixtures::screen_colour(palette[index], c.format); };
  namespace art = fixtures::trade_art;
  const LayoutRect& cancel = trade_button_rects[0].layout[c.layout];
  const LayoutRect& accept = trade_button_rects[1].layout[c.layout];
  EXPECT_EQ(screen.at(cancel.x0 + 4, cancel.y0 + 4), colour(art::kCancel));
  EXPECT_EQ(screen.at(accept.x0 + 4, accept.y0 + 4), colour(art::kAccept));
  // Right of the rows: the seam between the two halves at the buttons' middle.
  const int32_t x = kScreenLayouts[c.layout].width - 10, seam = (cancel.y0 + cancel.y1) / 2;
  EXPECT_EQ(screen.at(x, seam), colour(art::kSeam));
}

INSTANTIATE_TEST_SUITE_P(Recorded, TradeScreenGoldenTest,
                         ::testing::Values(GoldenCase{"trade_shop", 0, PIXEL_FORMAT_565, 0xE115F593121EB798},
                                           GoldenCase{"trade_shop", 1, PIXEL_FORMAT_555, 0xF7D050080D4E6888},
                                           GoldenCase{"trade_specialist", 0, PIXEL_FORMAT_555, 0xDBCDC5B9908DFC33},
                                           GoldenCase{"trade_specialist", 1, PIXEL_FORMAT_565, 0x58AD806736577F9B},
                                           GoldenCase{"trade_member", 0, PIXEL_FORMAT_565, 0x660EBFDD2F667608},
                                           GoldenCase{"trade_member", 1, PIXEL_FORMAT_565, 0x22802C481CACE933},
                                           GoldenCase{"trade_pile", 0, PIXEL_FORMAT_555, 0x86B359AC3F5E988C},
                                           GoldenCase{"trade_pile", 1, PIXEL_FORMAT_565, 0x819E044F4E6C0FEC}),
                         test::golden_case_name);

}  // namespace
}  // namespace orveld

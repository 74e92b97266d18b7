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
                         ::testing::Values(GoldenCase{"trade_shop", 0, PIXEL_FORMAT_565, 0x2613226710DD52F6},
                                           GoldenCase{"trade_shop", 1, PIXEL_FORMAT_555, 0x9A078154294E42B1},
                                           GoldenCase{"trade_specialist", 0, PIXEL_FORMAT_555, 0xC1A2B775B3FE7AE8},
                                           GoldenCase{"trade_specialist", 1, PIXEL_FORMAT_565, 0xDEF2B6DBC5DDE39F},
                                           GoldenCase{"trade_member", 0, PIXEL_FORMAT_565, 0xACC3B24B374A3F89},
                                           GoldenCase{"trade_member", 1, PIXEL_FORMAT_565, 0xF161C181DCB48568},
                                           GoldenCase{"trade_pile", 0, PIXEL_FORMAT_555, 0x3A2BAA6204931EBE},
                                           GoldenCase{"trade_pile", 1, PIXEL_FORMAT_565, 0x5DCB0FB03B4B2A89}),
                         test::golden_case_name);

}  // namespace
}  // namespace orveld

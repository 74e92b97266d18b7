// Golden frames of the trade screen in both layouts with each kind of
// partner: a village's merchant, a conquered village's smith, a party member
// and a pile.

#include <gtest/gtest.h>

#include <string>

#include "fixtures/interface_art.h"
#include "fixtures/scene_kit.h"
#include "fixtures/trade_screen_art.h"
#include "golden_frame.h"
#include "interface/button_rects.h"
#include "world/view.h"
#include "test_support.h"

namespace orveld {
namespace {

using test::GoldenCase;
using test::golden_name;

class TradeScreenGoldenTest : public test::GameTest, public ::testing::WithParamInterface<GoldenCase> {
 protected:
  fixtures::SceneData data;
};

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
  // Right of the rows: slate above the seam at the buttons' middle, wood below.
  const int32_t x = kScreenLayouts[c.layout].width - 10, seam = (cancel.y0 + cancel.y1) / 2;
  // Of two pixels one above the other, at most one is grain.
  const auto shows = [&](int32_t y, uint8_t index) {
    return screen.at(x, y) == colour(index) || screen.at(x, y - 1) == colour(index);
  };
  EXPECT_EQ(screen.at(x, seam), colour(art::kSeam));
  EXPECT_TRUE(shows(seam - 6, art::kPartnerSide));
  EXPECT_TRUE(shows(seam + 6, art::kHeroSide));
}

std::string case_name(const ::testing::TestParamInfo<GoldenCase>& info) { return golden_name(info.param); }

INSTANTIATE_TEST_SUITE_P(Recorded, TradeScreenGoldenTest,
                         ::testing::Values(GoldenCase{"trade_shop", 0, PIXEL_FORMAT_565, 0x7DE4536366FB4DD6},
                                           GoldenCase{"trade_shop", 1, PIXEL_FORMAT_555, 0xC0A39486D76E2355},
                                           GoldenCase{"trade_specialist", 0, PIXEL_FORMAT_555, 0xC3DEFF3C2772E990},
                                           GoldenCase{"trade_specialist", 1, PIXEL_FORMAT_565, 0x674E3F2265D95E3E},
                                           GoldenCase{"trade_member", 0, PIXEL_FORMAT_565, 0xF5AFDFEC67C2A182},
                                           GoldenCase{"trade_member", 1, PIXEL_FORMAT_565, 0x5CE8B603EBDE351E},
                                           GoldenCase{"trade_pile", 0, PIXEL_FORMAT_555, 0x0F7B13395841C2C3},
                                           GoldenCase{"trade_pile", 1, PIXEL_FORMAT_565, 0x2D852F4D2D2CA691}),
                         case_name);

}  // namespace
}  // namespace orveld

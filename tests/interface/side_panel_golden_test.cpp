// Golden frames of the side panel and the inventory strip in both layouts,
// backed by pixels worked out from the panel's tables and the fixture kit's
// interface art.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "fixtures/interface_art.h"
#include "fixtures/item_art.h"
#include "fixtures/scene_kit.h"
#include "golden_scene_test.h"
#include "graphics/light_tables.h"
#include "graphics/draw_queues.h"
#include "interface/hotspot_masks.h"
#include "interface/panel_buttons.h"
#include "interface/side_panel.h"
#include "test_support.h"
#include "world/view.h"

namespace orveld {
namespace {

namespace art = fixtures::interface_art;

using test::GoldenCase;
using test::golden_name;

struct Probe {
  std::string what;
  int32_t x, y;
  uint8_t index;  // of the interface art's palette
  bool reddened = false;  // a recoiling member's picture: red 24 percent brighter
};

// A colour of the screen's format with its red field brightened by 24 percent.
uint16_t reddened(uint16_t colour, PixelFormat format) {
  const int32_t shift = format == PIXEL_FORMAT_565 ? 11 : 10;
  const uint16_t red_mask = static_cast<uint16_t>(0x1F << shift);
  return static_cast<uint16_t>((colour & ~red_mask) | bright_high_rows[24][(colour & red_mask) >> shift]);
}

using SidePanelGoldenTest = test::GoldenSceneTest;

// Pixels of both scenes: portraits, frames and bars by the portrait table.
std::vector<Probe> panel_probes(int32_t layout) {
  const auto& at = portrait_positions[layout];
  const Point bar = kHealthBarOffset[layout];
  const int32_t full = kHealthBarLength[layout], n = layout == 0 ? 50 : 62;
  // The lowest row of member m's bar, and the row above its length.
  const auto bar_bottom = [&](int32_t m) { return Point{at[m].x + bar.x + 1, at[m].y + bar.y + full - 1}; };
  const auto above_bar = [&](int32_t m, int32_t length) {
    return Point{at[m].x + bar.x + 1, at[m].y + bar.y + full - length - 1};
  };
  std::vector<Probe> p = {
      {"selection frame over the hero's corner", at[0].x, at[0].y, art::kSelectionFrame},
      {"hero's full bar at its top row", at[0].x + bar.x + 1, at[0].y + bar.y, art::kBarHigh},
      {"hero's ground, healthy band", at[0].x + n - 4, at[0].y + 4, art::kGroundFirst},
      // A warrior's class (5) lies a whole people further on: the second
      // people's warrior shows the third people's first picture.
      {"member 1, a warrior of the second people: the third's skin", at[1].x + n / 2, at[1].y + n * 2 / 5 + 3,
       art::kSkinFirst + 2},
      {"member 1 at 1000: band 1 ground", at[1].x + n - 4, at[1].y + 4, art::kGroundFirst + 1},
      {"member 1 selected", at[1].x + 1, at[1].y + 1, art::kSelectionFrame},
      {"member 1 at 1000: the high bar", bar_bottom(1).x, bar_bottom(1).y, art::kBarHigh},
      {"member 2 poisoned: its bar", bar_bottom(2).x, bar_bottom(2).y, art::kBarPoisoned},
      {"member 2 at 700: band 2 ground", at[2].x + n - 4, at[2].y + 4, art::kGroundFirst + 2},
      {"member 2 at 700: nothing above its bar", above_bar(2, 700 * full / 1600).x,
       above_bar(2, 700 * full / 1600).y, art::kGroundFirst + 2},
      {"member 3 at 300: the low bar", bar_bottom(3).x, bar_bottom(3).y, art::kBarLow},
      {"member 3 at 300, recoiling: band 3 ground in red", at[3].x + n - 4, at[3].y + 4, art::kGroundFirst + 3,
       true},
      {"member 4, a creature: no picture, the backdrop", at[4].x + n - 4, at[4].y + 4,
       ((at[4].x + n - 4) / 14 + (at[4].y + 4) / 10) % 2 == 0 ? art::kBackdropA : art::kBackdropB},
      {"member 4 at 900: the high bar", bar_bottom(4).x, bar_bottom(4).y, art::kBarHigh},
      {"member 5 dead: grey ground, no bar", bar_bottom(5).x, bar_bottom(5).y, art::kDeadDark},
      {"member 6 at 1: one row of the low bar", bar_bottom(6).x, bar_bottom(6).y, art::kBarLow},
      {"member 6 at 1: nothing above it", above_bar(6, 1).x, above_bar(6, 1).y, art::kGroundFirst + 3},
      {"member 6, a chief: the crown", at[6].x + n / 2, at[6].y + n * 2 / 5 - n / 5 - 1, art::kCrown},
      {"no eighth member: the backdrop", at[7].x + n - 4, at[7].y + 4,
       ((at[7].x + n - 4) / 14 + (at[7].y + 4) / 10) % 2 == 0 ? art::kBackdropA : art::kBackdropB},
  };
  return p;
}

// The strip: ten slots from x 135 (layout 0: slots 49 wide, sharing a border
// column) or 169 (layout 1: 61 wide), icons centred in them.
std::vector<Probe> strip_probes(int32_t layout, bool wrapped) {
  const int32_t slot_width = layout == 0 ? 48 : 60, first = layout == 0 ? 135 : 169;
  const int32_t top = layout == 0 ? 376 : 470, slot_y = layout == 0 ? 380 : 475;
  const int32_t icon = layout == 0 ? 32 : 40, arrow_height = layout == 0 ? 69 : 86;
  const auto centre = [&](int32_t k) {
    return Point{first + k * slot_width + slot_width / 2, slot_y + (arrow_height + 1 - icon) / 2 + icon / 2};
  };
  std::vector<Probe> p = {
      {"first slot's frame", first, slot_y, art::kSlotFrame},
      {"first slot's inside, beside the icon", first + 3, slot_y + 3, art::kSlotInside},
  };
  // Scroll 0: slots 0 (ring), 1 (axe), 2 (a sting), 3 (the hand slot's ring:
  // shown empty), 4 (empty). Scroll 30: slots 30 (special), 31 (bow), 0, ...
  const int32_t hand_position = wrapped ? 5 : 3, empty_position = wrapped ? 6 : 4;
  // Each icon shows its kind of thing: a point of each picture (on a 32 x 32
  // grid scaled to the icon) in the colour it has there.
  struct IconPoint {
    int32_t x, y;
    uint8_t index;
  };
  namespace item = fixtures::item_colours;
  const IconPoint ring{16, 7, item::RED}, axe{14, 18, item::WOOD}, sting{7, 27, item::GOLD};
  const IconPoint scroll{16, 19, item::PARCHMENT}, bow{8, 16, item::STRING};
  const std::array<IconPoint, 3> shown = wrapped ? std::array{scroll, bow, ring} : std::array{ring, axe, sting};
  for (int32_t k : {0, 1, 2}) {
    const IconPoint& l = shown[static_cast<size_t>(k)];
    p.push_back({"icon in shown slot " + std::to_string(k), centre(k).x - icon / 2 + l.x * icon / 32,
                 centre(k).y - icon / 2 + l.y * icon / 32, l.index});
  }
  p.push_back({"the hand slot's item shows an empty slot", centre(hand_position).x, centre(hand_position).y,
               art::kSlotInside});
  p.push_back({"an empty slot", centre(empty_position).x, centre(empty_position).y, art::kSlotInside});
  const int32_t arrow_width = layout == 0 ? 20 : 25, arrow_mid = top + arrow_height / 2;
  p.push_back({"left arrow's mark", view_left - 1 + arrow_width / 2, arrow_mid, art::kArrowMark});
  p.push_back({"right arrow's mark", view_right - arrow_width + 1 + arrow_width / 2, arrow_mid,
               wrapped ? art::kArrowMarkPressed : art::kArrowMark});
  return p;
}

TEST_P(SidePanelGoldenTest, MatchesItsGoldenFrame) {
  const GoldenCase& c = GetParam();
  ASSERT_TRUE(fixtures::build_scene(c.scene, backend, {c.layout, c.format}, data));
  const platform::HeadlessSurface& screen = fixtures::present_scene_frame(backend);
  test::expect_golden_frame(golden_name(c), screen, c.format, c.stored);
  const std::vector<uint16_t> palette = fixtures::interface_art_palette();
  const bool wrapped = std::string(c.scene) == "side_panel_wrapped";
  std::vector<Probe> probes = panel_probes(c.layout);
  for (const Probe& p : strip_probes(c.layout, wrapped)) probes.push_back(p);
  for (const Probe& p : probes) {
    const uint16_t colour = fixtures::screen_colour(palette[p.index], c.format);
    EXPECT_EQ(screen.at(p.x, p.y), p.reddened ? reddened(colour, c.format) : colour)
        << p.what << " at " << p.x << "," << p.y;
  }
}

// The buttons' pictures are drawn in the shapes of their hit-test zones:
// released, every pixel of a button's round shape that the mask gives the
// button shows the button (its colour, rim or mark), and no pixel outside it
// shows the button's colour. Each of the ten pictures, in both layouts.
TEST_F(SidePanelGoldenTest, ButtonPicturesMatchTheirHitZones) {
  const std::array<std::array<uint8_t, 7>, 3> rounds = {{{8, 10, 14, 11, 7, 12, 13}, {9, 15, 14, 11, 7, 12, 13},
                                                          {16, 10, 14, 11, 7, 12, 13}}};
  const std::vector<uint16_t> palette = fixtures::interface_art_palette();
  for (int32_t layout = 0; layout < 2; ++layout) {
    ASSERT_TRUE(fixtures::build_scene("side_panel", backend, {layout, PIXEL_FORMAT_565}, data));
    const HotspotMask& mask = interface_hotspot_mask(layout);
    const auto colour = [&](uint8_t index) { return fixtures::screen_colour(palette[index], PIXEL_FORMAT_565); };
    for (const auto& states : rounds) {
      std::copy(states.begin(), states.end(), panel_button_states.begin());
      clear_draw_queues();
      draw_panel_buttons();
      const platform::HeadlessSurface& screen = fixtures::present_scene_frame(backend);
      for (int32_t b = 0; b < 7; ++b) {
        const HotspotZoneBox& zone = side_panel_button_zones(layout)[static_cast<size_t>(b)];
        const Point corner = panel_button_positions[layout][static_cast<size_t>(b)];
        const uint16_t fill = colour(static_cast<uint8_t>(art::kButtonFirst + states[b] - 7));
        int32_t shown = 0;
        for (int32_t y = corner.y; y <= zone.y1; ++y)
          for (int32_t x = corner.x; x <= zone.x1; ++x) {
            const uint16_t c = screen.at(x, y);
            const bool in_shape = inside_zone_ellipse(zone, x, y) && get_hit_zone(x, y, mask) == zone.value;
            if (in_shape) {
              ASSERT_TRUE(c == fill || c == colour(art::kRim) || c == colour(art::kGlyph))
                  << "layout " << layout << " picture " << int(states[b]) << " at " << x << "," << y;
              shown += c == fill;
            } else {
              ASSERT_NE(c, fill) << "layout " << layout << " picture " << int(states[b]) << " at " << x << "," << y;
            }
          }
        EXPECT_GT(shown, 100) << "layout " << layout << " picture " << int(states[b]);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Recorded, SidePanelGoldenTest,
                         ::testing::Values(GoldenCase{"side_panel", 0, PIXEL_FORMAT_565, 0xAF17ADA097AC31B8},
                                           GoldenCase{"side_panel", 1, PIXEL_FORMAT_555, 0xD66CC147DA644FFB},
                                           GoldenCase{"side_panel_wrapped", 0, PIXEL_FORMAT_555, 0xD7161F5DE0591E8C},
                                           GoldenCase{"side_panel_wrapped", 1, PIXEL_FORMAT_565, 0x76720BD490C4F088}),
                         test::golden_case_name);

}  // namespace
}  // namespace orveld

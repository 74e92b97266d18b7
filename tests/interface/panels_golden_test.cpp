// Golden frames of the four panels in both layouts, each opened over the
// side panel on its backdrop, with a few pixels worked out from the panels'
// tables and the fixture kit's panel art.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/dialogue_state.h"
#include "fixtures/interface_art.h"
#include "fixtures/panel_art.h"
#include "fixtures/scene_kit.h"
#include "golden_scene_test.h"
#include "graphics/travel_map_frame.h"
#include "interface/character_sheet.h"
#include "interface/panel_painters.h"
#include "test_support.h"
#include "world/view.h"

namespace orveld {
namespace {

namespace art = fixtures::panel_art;

using test::GoldenCase;
using test::golden_name;

// One pixel a scene must show: a label for the failure message, a screen position, and the palette
// entry expected there.
struct Probe {
  std::string what;
  int32_t x, y;
  uint8_t index;  // of the interface palette
};

/// Pixels each scene must show, by the panels' places.
std::vector<Probe> probes(const std::string& scene, int32_t layout) {
  // Dialogue and journal probes are offsets from the layout's two frames. At frame_a + (1,40) the
  // dialogue expects kParchment but the journal expects kParchmentDark, which shows the journal
  // draws no lower frame.
  const DialoguePanelLayout& d = dialogue_panel_layouts[layout];
  if (scene == "dialogue")
    return {{"the upper frame's left edge", d.frame_b.x + 2, d.frame_b.y + 30, art::kParchment},
            {"the lower frame's edge", d.frame_a.x + 1, d.frame_a.y + 40, art::kParchment},
            {"the upper parchment inside the lower frame", d.frame_a.x + 100, d.frame_a.y + 150,
             art::kParchmentDark}};
  if (scene == "journal")
    return {{"the upper frame's left edge", d.frame_b.x + 2, d.frame_b.y + 30, art::kParchment},
            {"no lower frame", d.frame_a.x + 1, d.frame_a.y + 40, art::kParchmentDark}};
  if (scene == "sheet") {
    // The auto-develop probe sits 5 pixels right of and below element 5 of this layout's raise
    // points.
    const Point mark = sheet_raise_points[static_cast<size_t>(layout)][5];
    const Point hand = sheet_hand_points[static_cast<size_t>(layout)];
    // The hand box's edge lies 21 pixels left of the hand point in layout 0 and 25 in layout 1.
    return {{"the sheet's corner", view_left, view_top, art::kParchment},
            {"the auto-develop mark off", mark.x + 5, mark.y + 5, art::kBoxInside},
            {"the hand slot's box edge", hand.x - (layout == 0 ? 21 : 25), hand.y, art::kBox}};
  }
  // The travel map: map 1 known, its band in its own colour; map 5 unknown.
  const TravelMapFrame& f = travel_map_frame[layout];
  // Integer division gives cell_w = 83. Map 5's probe therefore lies 3 * 83 = 249 pixels right of
  // map 1's, both 6 pixels into their cells.
  const int32_t cell_w = 502 / 6;
  // Frame offsets are relative to the play area's corner. The sea probe lies 6 pixels left of the
  // frame, outside the map.
  return {{"map 1's band", view_left + f.x + 6, view_top + f.y + 40, art::kRegionFirst},
          {"map 5 unknown: land", view_left + f.x + 3 * cell_w + 6, view_top + f.y + 40, art::kLand},
          {"the sea", view_left + f.x - 6, view_top + f.y + 100, art::kSea}};
}

using PanelsGoldenTest = test::GoldenSceneTest;

TEST_P(PanelsGoldenTest, MatchesItsGoldenFrame) {
  const GoldenCase& c = GetParam();
  // A scene that fails to build stops the case before any frame is compared.
  ASSERT_TRUE(fixtures::build_scene(c.scene, backend, {c.layout, c.format}, data));
  const platform::HeadlessSurface& screen = fixtures::present_scene_frame(backend);
  // The whole frame is checked against its stored value first. The probes then name the particular
  // pixels that differ.
  test::expect_golden_frame(golden_name(c), screen, c.format, c.stored);
  // Probe indices look up this palette, and each colour is converted to the case's pixel format
  // before comparing.
  const std::vector<uint16_t> palette = fixtures::interface_art_palette();
  for (const Probe& p : probes(c.scene, c.layout))
    EXPECT_EQ(screen.at(p.x, p.y), fixtures::screen_colour(palette[p.index], c.format))
        << p.what << " at " << p.x << "," << p.y;
}

// Each scene runs in both layouts, and each layout is shown in both pixel formats across the
// scenes.
INSTANTIATE_TEST_SUITE_P(Recorded, PanelsGoldenTest,
                         ::testing::Values(GoldenCase{"dialogue", 0, PIXEL_FORMAT_565, 0x3B9C095F4C38F462},
                                           GoldenCase{"dialogue", 1, PIXEL_FORMAT_555, 0x9816D3B0384A2ADD},
                                           GoldenCase{"journal", 0, PIXEL_FORMAT_555, 0x18A7BA79D529FDAC},
                                           GoldenCase{"journal", 1, PIXEL_FORMAT_565, 0x12389869964F1CE3},
                                           GoldenCase{"sheet", 0, PIXEL_FORMAT_565, 0x56B40CD1A5835279},
                                           GoldenCase{"sheet", 1, PIXEL_FORMAT_555, 0xB94C8BA3973541FC},
                                           GoldenCase{"travel_map", 0, PIXEL_FORMAT_555, 0x4610764C1EB0A08E},
                                           GoldenCase{"travel_map", 1, PIXEL_FORMAT_565, 0x0E7DDE374867A53E}),
                         test::golden_case_name);

}  // namespace
}  // namespace orveld

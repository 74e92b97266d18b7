// Golden frames of the scene kit's scenes, each rendered once per layout and
// pixel format through the frame presentation, and backed by pixels worked
// out by hand from the scene's layout (a hash only pins what it was made from).

#include <gtest/gtest.h>

#include <string>

#include "fixtures/scene_kit.h"
#include "golden_frame.h"
#include "test_support.h"
#include "world/view.h"

namespace orveld {
namespace {

namespace colours = fixtures::scene_colours;

struct GoldenCase {
  const char* scene;
  int32_t layout;
  PixelFormat format;
  uint64_t stored;
};

std::string golden_name(const GoldenCase& c) {
  return std::string(c.scene) + (c.layout == 0 ? "_640_" : "_800_") + (c.format == PIXEL_FORMAT_565 ? "565" : "555");
}

class SceneGoldenTest : public test::GameTest, public ::testing::WithParamInterface<GoldenCase> {
 protected:
  uint16_t in_format(uint16_t colour_555) const {
    return GetParam().format == PIXEL_FORMAT_565 ? convert_colour_555_to_565(colour_555) : colour_555;
  }
  fixtures::SceneData data;
};

// A pixel of the terrain scene worked by hand. The camera sits at the
// world's corner, so world (x, y) shows at (view_left + x, y); tile (row,
// col) has its top-left corner at world (116 col + 58 (row odd), 32 row),
// and picture number (row / 4 + col / 2) % 4 (grass, sand, water, stone),
// with the road over every row r where r % 6 == 3.
struct Probe {
  const char* what;
  int32_t x;  // from view_left
  int32_t y;
  uint16_t colour;  // 5-5-5; 0 where nothing is drawn
};
const Probe kTerrainProbes[] = {
    // Tree at world (40, 20): canopy of radius 11 round its (12, 11), over tile (0, 0).
    {"canopy of the first tree over tile (0, 0)", 57, 32, colours::kCanopy},
    {"trunk of the first tree, its (11, 30)", 51, 50, colours::kTrunk},
    // Tile (0, 2): top-left (232, 0), column 2 gives sand.
    {"middle of tile (0, 2)", 232 + 57, 32, colours::kSand},
    {"rim of tile (0, 2) at its left corner, its (1, 31)", 233, 31, colours::kTileEdge},
    // Tile (4, 2): top-left (232, 128), picture (1 + 1) % 4: water.
    {"middle of tile (4, 2)", 232 + 57, 128 + 32, colours::kWater},
    // Tile (4, 4): top-left (464, 128), picture (1 + 2) % 4: stone.
    {"middle of tile (4, 4)", 464 + 57, 128 + 32, colours::kStone},
    // Tile (3, 0): top-left (58, 96); the road band covers its x 37..76, y 28..35.
    {"road over tile (3, 0)", 58 + 52, 96 + 31, colours::kRoad},
    // Rock at world (200, 300): a 16 x 10 ellipse, its (7, 4) inside.
    {"rock at (200, 300)", 207, 304, colours::kRock},
    // Tiles are 114 wide and lie 116 apart: a gap between (0, 0) and (0, 1).
    {"gap between the first two tiles", 115, 0, 0},
    {"left of the play area", -1, 40, 0},
};

TEST_P(SceneGoldenTest, MatchesItsGoldenFrame) {
  const GoldenCase& c = GetParam();
  ASSERT_TRUE(fixtures::build_scene(c.scene, backend, {c.layout, c.format}, data));
  const platform::HeadlessSurface& screen = fixtures::present_scene_frame(backend);
  ASSERT_EQ(screen.width, kScreenLayouts[c.layout].width);
  test::expect_golden_frame(golden_name(c), screen, c.format, c.stored);
  if (std::string(c.scene) != "terrain") return;
  for (const Probe& p : kTerrainProbes)
    EXPECT_EQ(screen.at(view_left + p.x, p.y), in_format(p.colour)) << p.what;
  EXPECT_EQ(screen.at(view_left + 10, view_bottom + 1), 0) << "below the play area";
}

std::string case_name(const ::testing::TestParamInfo<GoldenCase>& info) { return golden_name(info.param); }

INSTANTIATE_TEST_SUITE_P(Recorded, SceneGoldenTest,
                         ::testing::Values(GoldenCase{"terrain", 0, PIXEL_FORMAT_565, 0x663025871EFD82F1},
                                           GoldenCase{"terrain", 0, PIXEL_FORMAT_555, 0xB416EE1AEE7403AD},
                                           GoldenCase{"terrain", 1, PIXEL_FORMAT_565, 0x6C4E965B344A29C6},
                                           GoldenCase{"terrain", 1, PIXEL_FORMAT_555, 0xBB2C42C69465F269}),
                         case_name);

// Not yet recorded, so disabled rather than passing on a value nobody has
// looked at: the characters, map objects, flames and shadows of these scenes
// are drawn by the object layer and the ground layer's last passes, which
// come in their own branches. "figures" and "objects" are still to be added
// to the scene kit; "busy" has its terrain and decorations only. Once merged,
// build the scenes, render them with orveld-render-scene, look at each PNG,
// record with ORVELD_UPDATE_GOLDENS=1 and move the cases above.
INSTANTIATE_TEST_SUITE_P(DISABLED_NotYetRecorded, SceneGoldenTest,
                         ::testing::Values(GoldenCase{"figures", 0, PIXEL_FORMAT_565, test::kGoldenNotRecorded},
                                           GoldenCase{"figures", 1, PIXEL_FORMAT_555, test::kGoldenNotRecorded},
                                           GoldenCase{"objects", 0, PIXEL_FORMAT_565, test::kGoldenNotRecorded},
                                           GoldenCase{"objects", 1, PIXEL_FORMAT_555, test::kGoldenNotRecorded},
                                           GoldenCase{"busy", 1, PIXEL_FORMAT_565, test::kGoldenNotRecorded},
                                           GoldenCase{"busy", 1, PIXEL_FORMAT_555, test::kGoldenNotRecorded}),
                         case_name);

}  // namespace
}  // namespace orveld

// Golden frames of the scene kit's scenes, each rendered once per layout and
// pixel format through the frame presentation, and backed by pixels worked
// out by hand from the scene's layout (a hash only pins what it was made from).

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "fixtures/scene_kit.h"
#include "golden_scene_test.h"
#include "test_support.h"
#include "world/view.h"

namespace orveld {
namespace {

namespace colours = fixtures::scene_colours;

using test::GoldenCase;
using test::golden_name;

class SceneGoldenTest : public test::GoldenSceneTest {
 protected:
  uint16_t in_format(uint16_t colour_555) const {
    return fixtures::screen_colour(colour_555, GetParam().format);
  }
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
  bool shadowed = false;  // the colour under a shadow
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

// The figures scene: a figure's picture has its top-left corner 12 left of
// and 40 above the figure's position, and every pose shows each set's one
// picture (fixtures/scene_cast.cpp draws them).
const Probe kFiguresProbes[] = {
    // Human 0: people 0, blade drawn, at (90, 90): its picture from (78, 50).
    {"helmet over the head, its (12, 2)", 90, 52, colours::kHelmet},
    {"armour over the tunic, its (12, 20)", 90, 70, colours::kArmour},
    {"tunic below the armour, its (12, 30)", 90, 80, colours::kTunic},
    {"leg in the first people's skin, its (8, 40)", 86, 90, colours::kSkin[0]},
    {"blade held up, its (20, 10)", 98, 60, colours::kBlade},
    {"shield held in front over the slung bow, its (3, 20)", 81, 70, colours::kShield},
    {"slung axe's head over the slung bow, its (3, 8)", 81, 58, colours::kAxe},
    // Human 1: people 0, bow drawn, at (210, 90).
    {"bow held, its (22, 20)", 220, 70, colours::kBow},
    // Human 2: people 0, sheathed, at (330, 90).
    {"blade at the hip, its (19, 30)", 337, 80, colours::kBlade},
    // Humans 3 and 6: the other peoples' legs.
    {"leg of the second people", 86, 200, colours::kSkin[1]},
    {"leg of the third people", 86, 310, colours::kSkin[2]},
    // Markers: a ring round the position, its right edge 19 right of it.
    {"green marker under human 0 (1200 hit points)", 109, 90, colours::kMarkerHigh},
    {"yellow marker under human 4 (600)", 229, 200, colours::kMarkerMid},
    {"red marker under human 8 (200)", 349, 310, colours::kMarkerLow},
    // The creature at (470, 100): its body round (16, 10).
    {"creature", 486, 110, colours::kCreature},
    // The dead at (470, 290) under the living at (480, 300).
    {"living armour over the dead tunic", 474, 275, colours::kArmour},
    {"dead leg beside the living", 465, 285, colours::kDead},
};

// The objects scene, shadows on: a shadow halves the ground it falls on.
const Probe kObjectsProbes[] = {
    // Campfire at (100, 120): a ring of stones 40 x 16, flames 6 x 12.
    {"stone ring of the campfire, its (20, 14)", 120, 134, colours::kStoneRing},
    {"first flame (frame 0) over the ring, its (3, 10) at (9, -6)", 112, 124, colours::flame(0)},
    {"second flame (frame 11), its (3, 8) at (17, -10)", 120, 118, colours::flame(11)},
    // Torch at (260, 90): a 6 x 40 post, its shadow a bar at its (6..39, 38..41).
    {"torch post", 262, 100, colours::kTorchPost},
    {"torch's one flame (frame 55) at (0, -11), its (3, 8)", 263, 87, colours::flame(55)},
    {"torch shadow over grass, tile (3, 1)", 270, 130, colours::kGrass, true},
    // Hut at (360, 60): walls under a roof, shadow at its (48..71, 8..39).
    {"hut roof", 380, 65, colours::kHutRoof},
    {"hut wall", 380, 90, colours::kHutWall},
    {"hut shadow over sand, tile (2, 3)", 420, 90, colours::kSand, true},
    // The human at (200, 260): its shadow round its (24, 40) from (188, 220).
    {"human's shadow over sand, tile (7, 1)", 226, 260, colours::kSand, true},
    {"human's armour", 200, 240, colours::kArmour},
    // Arrows 16 x 3, their shafts on row 1.
    {"plain arrow at (120, 300)", 125, 301, colours::kArrow},
    {"burning arrow at (280, 330)", 285, 331, colours::kFireArrow},
    // Piles: gold round its (7, 4) from (200, 380), a bag from (420, 400).
    {"gold pile", 207, 384, colours::kGold},
    {"item pile", 425, 405, colours::kBag},
};

// The busy scene: human 0 at the camera's (30, 50), its helmet clear of
// every other figure; the first campfire at (40, 60).
const Probe kBusyProbes[] = {
    {"helmet of human 0, its (12, 2)", 30, 12, colours::kHelmet},
    {"second flame of the first campfire", 60, 58, colours::flame(11)},
};

std::span<const Probe> probes_of(std::string_view scene) {
  if (scene == "terrain") return kTerrainProbes;
  if (scene == "figures") return kFiguresProbes;
  if (scene == "objects") return kObjectsProbes;
  if (scene == "busy") return kBusyProbes;
  return {};
}

// The lit scenes: the grass in the middle of tile (0, 1), far from every
// light, as the light of the hour makes it (green 12, worked out from the
// light tables' rows by hand), and a sand pixel of tile (4, 1) 30 pixels
// right of the fire in its middle beside one of tile (0, 2), far from it.
struct LitProbe {
  const char* scene;
  uint16_t grass_565, grass_555;
};
const LitProbe kLitProbes[] = {
    {"day", 0x1B40, 0x0DA0},    // (12, 6, 0): red 0 to 3, green 24 of 63 to 26 or 12 of 31 to 13
    {"dusk", 0x1A60, 0x0D20},   // (10, -20, -50): red 3, green 19 or 9
    {"night", 0x00E0, 0x0060},  // (-60, -70, -70): green 7 or 3
    {"cave", 0x02E0, 0x0160},   // map 44, (-20, -1, -70): green 23 or 11
};

void expect_lit_probes(std::string_view scene, const platform::HeadlessSurface& screen, PixelFormat format) {
  for (const LitProbe& p : kLitProbes) {
    if (scene != p.scene) continue;
    EXPECT_EQ(screen.at(view_left + 116 + 57, view_top + 32), format == PIXEL_FORMAT_565 ? p.grass_565 : p.grass_555)
        << "grass far from the lights";
  }
  if (scene != "night") return;
  const uint16_t near = screen.at(view_left + 203, view_top + 160), far = screen.at(view_left + 289, view_top + 32);
  const int32_t high_shift = format == PIXEL_FORMAT_565 ? 11 : 10;
  EXPECT_GT(near >> high_shift, far >> high_shift) << "red rises by the fire";
  EXPECT_GT((near >> 5) & 0x1F, (far >> 5) & 0x1F) << "and green";
  EXPECT_EQ(near & 0x1F, far & 0x1F) << "blue does not";
}

// A shadow worked by hand: each channel halved, its lowest bit dropped.
uint16_t halved(uint16_t colour, PixelFormat format) {
  const uint16_t keep = format == PIXEL_FORMAT_565 ? 0xF7DF : 0x7BDF;
  return static_cast<uint16_t>((colour & keep) >> 1);
}

TEST_P(SceneGoldenTest, MatchesItsGoldenFrame) {
  const GoldenCase& c = GetParam();
  ASSERT_TRUE(fixtures::build_scene(c.scene, backend, {c.layout, c.format}, data));
  const platform::HeadlessSurface& screen = fixtures::present_scene_frame(backend);
  ASSERT_EQ(screen.width, kScreenLayouts[c.layout].width);
  test::expect_golden_frame(golden_name(c), screen, c.format, c.stored);
  for (const Probe& p : probes_of(c.scene)) {
    const uint16_t expected = p.shadowed ? halved(in_format(p.colour), c.format) : in_format(p.colour);
    EXPECT_EQ(screen.at(view_left + p.x, view_top + p.y), expected) << p.what;
  }
  expect_lit_probes(c.scene, screen, c.format);
  EXPECT_EQ(screen.at(view_left + 10, view_bottom + 1), 0) << "below the play area";
}

INSTANTIATE_TEST_SUITE_P(Recorded, SceneGoldenTest,
                         ::testing::Values(GoldenCase{"terrain", 0, PIXEL_FORMAT_565, 0x663025871EFD82F1},
                                           GoldenCase{"terrain", 0, PIXEL_FORMAT_555, 0xB416EE1AEE7403AD},
                                           GoldenCase{"terrain", 1, PIXEL_FORMAT_565, 0x6C4E965B344A29C6},
                                           GoldenCase{"terrain", 1, PIXEL_FORMAT_555, 0xBB2C42C69465F269},
                                           GoldenCase{"figures", 0, PIXEL_FORMAT_565, 0x541EE3B7ABA5CCFD},
                                           GoldenCase{"figures", 1, PIXEL_FORMAT_555, 0x433626D87F19C618},
                                           GoldenCase{"objects", 0, PIXEL_FORMAT_565, 0x7E8CB36DE5D8C93D},
                                           GoldenCase{"objects", 1, PIXEL_FORMAT_555, 0x7D031F5AA68AD2FF},
                                           GoldenCase{"busy", 1, PIXEL_FORMAT_565, 0xFCAC2F253944AEB7},
                                           GoldenCase{"busy", 1, PIXEL_FORMAT_555, 0xF9DDFD3F0F7DF2F1},
                                           GoldenCase{"day", 0, PIXEL_FORMAT_565, 0xC79C61B0F76390B3},
                                           GoldenCase{"day", 1, PIXEL_FORMAT_555, 0xC837EA99592AC8C9},
                                           GoldenCase{"dusk", 0, PIXEL_FORMAT_565, 0x94DF8FA1579886D1},
                                           GoldenCase{"dusk", 1, PIXEL_FORMAT_555, 0xA317E22C10DF5E22},
                                           GoldenCase{"night", 0, PIXEL_FORMAT_565, 0xC1F1FAF7D97FC227},
                                           GoldenCase{"night", 1, PIXEL_FORMAT_555, 0x7DDE522B56F7CF00},
                                           GoldenCase{"cave", 0, PIXEL_FORMAT_565, 0x968D123CC59D1E25},
                                           GoldenCase{"cave", 1, PIXEL_FORMAT_555, 0x51DA17F12C891949}),
                         test::golden_case_name);

}  // namespace
}  // namespace orveld

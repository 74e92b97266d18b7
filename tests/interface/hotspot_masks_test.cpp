/*
 * A hotspot mask stores, for each row, an offset into a byte list of (value, length) run pairs.
 * The list ends at a pair of length 0 whose value holds for the rest of the row, and -1 marks a
 * row without zones. get_hit_zone walks a row's runs to find the zone at a point. The probe tables
 * check both interface masks at each zone's edges, and the round side-panel buttons are checked
 * against inside_zone_ellipse pixel by pixel. The remaining tests cover the run format,
 * build_hotspot_mask's splitting of long runs and the travel map mask.
 */
#include "interface/hotspot_masks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <vector>

namespace orveld {
namespace {

// A point and the zone value get_hit_zone must give there, with 0 meaning no zone.
struct Probe {
  int32_t x, y;
  int value;
};

// Points inside each zone and on both sides of its edges, layout 0 (640 x 480).
// The side-panel buttons overlap: the top edge of a button's box lies outside
// its round shape and inside the shape of the button above, which keeps it.
const std::vector<Probe> kLayout0Probes = {
    {55, 280, 1}, {0, 271, 0}, {0, 272, 1}, {55, 291, 1}, {55, 292, 1}, {54, 292, 1},
    {27, 330, 2}, {82, 330, 3}, {24, 360, 2}, {24, 361, 2}, {24, 407, 4}, {24, 408, 4},
    {48, 390, 4}, {49, 390, 0}, {87, 362, 3}, {87, 363, 3}, {87, 408, 5}, {87, 409, 5},
    {63, 390, 0}, {64, 390, 5}, {27, 440, 6}, {83, 440, 7}, {55, 440, 6}, {56, 440, 7},
    {27, 478, 6}, {27, 479, 0}, {111, 300, 0},
    {239, 55, 8}, {205, 55, 8}, {204, 55, 0}, {239, 90, 8}, {239, 91, 0},
    {167, 103, 9}, {133, 103, 9}, {132, 103, 0}, {167, 138, 9}, {167, 139, 0},
    {311, 103, 10}, {277, 103, 10}, {276, 103, 0}, {311, 138, 10}, {311, 139, 0},
    {239, 127, 11}, {205, 127, 11}, {204, 127, 0}, {239, 162, 11}, {239, 163, 0},
    {204, 232, 12}, {169, 232, 12}, {168, 232, 0}, {204, 267, 12}, {204, 268, 0},
    {276, 232, 13}, {242, 232, 13}, {241, 232, 0}, {276, 267, 13}, {276, 268, 0},
    {179, 43, 14}, {157, 43, 14}, {156, 43, 0}, {179, 66, 14}, {179, 67, 0},
    {164, 156, 15}, {149, 156, 15}, {148, 156, 0}, {164, 171, 15}, {164, 172, 0},
    {315, 156, 16}, {300, 156, 16}, {299, 156, 0}, {315, 171, 16}, {315, 172, 0},
    {197, 180, 17}, {182, 180, 17}, {181, 180, 0}, {197, 195, 17}, {197, 196, 0},
    {282, 180, 18}, {267, 180, 18}, {266, 180, 0}, {282, 195, 18}, {282, 196, 0},
    {164, 321, 19}, {127, 321, 19}, {126, 321, 0}, {164, 359, 19}, {164, 360, 0},
    {27, 26, 30}, {2, 26, 30}, {1, 26, 0}, {27, 52, 30}, {27, 53, 0},
    {82, 26, 31}, {57, 26, 31}, {56, 26, 0}, {82, 52, 31}, {82, 53, 0},
    {27, 80, 32}, {2, 80, 32}, {1, 80, 0}, {27, 106, 32}, {27, 107, 0},
    {82, 80, 33}, {57, 80, 33}, {56, 80, 0}, {82, 106, 33}, {82, 107, 0},
    {27, 134, 34}, {2, 134, 34}, {1, 134, 0}, {27, 160, 34}, {27, 161, 0},
    {82, 134, 35}, {57, 134, 35}, {56, 134, 0}, {82, 160, 35}, {82, 161, 0},
    {27, 188, 36}, {2, 188, 36}, {1, 188, 0}, {27, 214, 36}, {27, 215, 0},
    {82, 188, 37}, {57, 188, 37}, {56, 188, 0}, {82, 214, 37}, {82, 215, 0},
    {27, 242, 38}, {2, 242, 38}, {1, 242, 0}, {27, 268, 38}, {27, 269, 0},
    {82, 242, 39}, {57, 242, 39}, {56, 242, 0}, {82, 268, 39}, {82, 269, 0},
    {590, 77, 40}, {580, 77, 40}, {579, 77, 0}, {590, 84, 40}, {590, 85, 0},
    {602, 117, 41}, {580, 117, 41}, {579, 117, 0}, {602, 124, 41}, {602, 125, 0},
    {602, 135, 42}, {580, 135, 42}, {579, 135, 0}, {602, 142, 42}, {602, 143, 0},
    {602, 154, 43}, {580, 154, 43}, {579, 154, 0}, {602, 161, 43}, {602, 162, 0},
    {602, 171, 44}, {580, 171, 44}, {579, 171, 0}, {602, 178, 44}, {602, 179, 0},
    {570, 334, 45}, {518, 334, 45}, {517, 334, 0}, {570, 369, 45}, {570, 370, 0},
    {120, 410, 120}, {111, 410, 120}, {110, 410, 5}, {120, 444, 120}, {120, 445, 0},
    {629, 410, 121}, {620, 410, 121}, {619, 410, 0}, {629, 444, 121}, {629, 445, 0},
};

// The same for layout 1 (800 x 600).
const std::vector<Probe> kLayout1Probes = {
    {69, 350, 1}, {0, 339, 0}, {0, 340, 1}, {69, 364, 1}, {69, 365, 1}, {68, 365, 1},
    {34, 400, 2}, {104, 400, 3}, {30, 450, 2}, {30, 451, 2}, {30, 509, 4}, {30, 510, 4},
    {60, 480, 4}, {61, 480, 0}, {109, 453, 3}, {109, 454, 3}, {109, 510, 5}, {109, 511, 5},
    {79, 480, 0}, {80, 480, 5}, {34, 560, 6}, {104, 560, 7}, {69, 560, 6}, {70, 560, 7},
    {34, 598, 6}, {34, 599, 0}, {139, 380, 0},
    {290, 89, 8}, {256, 89, 8}, {255, 89, 0}, {290, 124, 8}, {290, 125, 0},
    {218, 137, 9}, {184, 137, 9}, {183, 137, 0}, {218, 172, 9}, {218, 173, 0},
    {362, 137, 10}, {328, 137, 10}, {327, 137, 0}, {362, 172, 10}, {362, 173, 0},
    {290, 161, 11}, {256, 161, 11}, {255, 161, 0}, {290, 196, 11}, {290, 197, 0},
    {255, 266, 12}, {220, 266, 12}, {219, 266, 0}, {255, 301, 12}, {255, 302, 0},
    {327, 266, 13}, {293, 266, 13}, {292, 266, 0}, {327, 301, 13}, {327, 302, 0},
    {230, 77, 14}, {208, 77, 14}, {207, 77, 0}, {230, 100, 14}, {230, 101, 0},
    {215, 190, 15}, {200, 190, 15}, {199, 190, 0}, {215, 205, 15}, {215, 206, 0},
    {366, 190, 16}, {351, 190, 16}, {350, 190, 0}, {366, 205, 16}, {366, 206, 0},
    {248, 214, 17}, {233, 214, 17}, {232, 214, 0}, {248, 229, 17}, {248, 230, 0},
    {333, 214, 18}, {318, 214, 18}, {317, 214, 0}, {333, 229, 18}, {333, 230, 0},
    {206, 402, 19}, {159, 402, 19}, {158, 402, 0}, {206, 449, 19}, {206, 450, 0},
    {35, 33, 30}, {3, 33, 30}, {2, 33, 0}, {35, 65, 30}, {35, 66, 0},
    {103, 33, 31}, {71, 33, 31}, {70, 33, 0}, {103, 65, 31}, {103, 66, 0},
    {35, 100, 32}, {3, 100, 32}, {2, 100, 0}, {35, 133, 32}, {35, 134, 0},
    {103, 100, 33}, {71, 100, 33}, {70, 100, 0}, {103, 133, 33}, {103, 134, 0},
    {35, 168, 34}, {3, 168, 34}, {2, 168, 0}, {35, 200, 34}, {35, 201, 0},
    {103, 168, 35}, {71, 168, 35}, {70, 168, 0}, {103, 200, 35}, {103, 201, 0},
    {35, 236, 36}, {3, 236, 36}, {2, 236, 0}, {35, 268, 36}, {35, 269, 0},
    {103, 236, 37}, {71, 236, 37}, {70, 236, 0}, {103, 268, 37}, {103, 269, 0},
    {35, 303, 38}, {3, 303, 38}, {2, 303, 0}, {35, 335, 38}, {35, 336, 0},
    {103, 303, 39}, {71, 303, 39}, {70, 303, 0}, {103, 335, 39}, {103, 336, 0},
    {737, 96, 40}, {725, 96, 40}, {724, 96, 0}, {737, 105, 40}, {737, 106, 0},
    {752, 146, 41}, {725, 146, 41}, {724, 146, 0}, {752, 155, 41}, {752, 156, 0},
    {752, 168, 42}, {725, 168, 42}, {724, 168, 0}, {752, 177, 42}, {752, 178, 0},
    {752, 192, 43}, {725, 192, 43}, {724, 192, 0}, {752, 201, 43}, {752, 202, 0},
    {752, 214, 44}, {725, 214, 44}, {724, 214, 0}, {752, 223, 44}, {752, 224, 0},
    {713, 418, 45}, {648, 418, 45}, {647, 418, 0}, {713, 461, 45}, {713, 462, 0},
    {151, 512, 120}, {139, 512, 120}, {138, 512, 5}, {151, 555, 120}, {151, 556, 0},
    {787, 512, 121}, {775, 512, 121}, {774, 512, 0}, {787, 555, 121}, {787, 556, 0},
};

TEST(HotspotMaskTest, ZonesOfBothLayouts) {
  const std::vector<Probe>* probes[2] = {&kLayout0Probes, &kLayout1Probes};
  for (int layout = 0; layout < 2; ++layout) {
    std::set<int> zones;
    for (const Probe& p : *probes[layout]) {
      // Most zones are probed in one pattern: a point inside, the left edge and the column before
      // it, then the bottom edge and the row below. Zone 8, for example, has (239, 55) inside, x
      // 205 in and 204 out, and y 90 in and 91 out.
      EXPECT_EQ(get_hit_zone(p.x, p.y, interface_hotspot_mask(layout)), p.value)
          << "layout " << layout << " at " << p.x << "," << p.y;
      zones.insert(p.value);
    }
    // 37 zone values plus 0: buttons 1 to 7, the sheet's slots 8 to 19, portraits 30 to 39, zones
    // 40 to 45, and the strip arrows 120 and 121.
    EXPECT_EQ(zones.size(), 38u) << "every zone and the empty value are probed";
  }
}

// The side-panel buttons are round: the ellipse inscribed in each box. Where
// boxes overlap, a pixel inside one button's ellipse belongs to it, a pixel
// inside two to the one it lies deeper in, and a pixel inside none to the
// nearest; a pixel of one box only is that button's. Worked by hand from the
// boxes of layout 0: zone 1 (0-110, 272-330) has its centre at (55.5, 301.5)
// and half-axes 55.5 x 29.5; zone 2 (0-55, 292-370) at (28, 331.5), 28 x 39.5;
// zone 4 (0-48, 361-442) at (24.5, 402), 24.5 x 41.
TEST(HotspotMaskTest, RoundButtonsShareTheOverlapsOfTheirBoxes) {
  // The bracketed figures sum the squared offsets from an ellipse's centre, each over its
  // half-axis, taken at the pixel's centre; a smaller figure is deeper. For (54, 292) in zone 2,
  // (54.5 - 28) / 28 and (292.5 - 331.5) / 39.5 square to 0.90 and 0.97, 1.87 in all.
  const HotspotMask& mask = interface_hotspot_mask(0);
  struct Case {
    const char* what;
    int32_t x, y;
    int value;
  } cases[] = {
      {"zone 1's box corner, in no other box", 0, 272, 1},
      {"zone 1's far corner", 110, 272, 1},
      {"in zone 1's ellipse (0.09 out), zone 2's box but not its ellipse (1.87)", 54, 292, 1},
      {"in both ellipses, deeper in zone 1's (0.26 against 0.62)", 27, 300, 1},
      {"in both ellipses, deeper in zone 2's (0.08 against 0.67)", 27, 320, 2},
      {"in zone 2's ellipse only (zone 1's: 1.22)", 27, 330, 2},
      {"in neither ellipse, nearer zone 1's (1.08 against 1.94)", 0, 292, 1},
      {"in zones 2 and 4's boxes, in neither ellipse: nearer zone 4's (1.55 against 1.94)", 0, 370, 4},
      {"zone 4's corner below zone 2's box and above zone 6's", 0, 400, 4},
      {"zone 6's bottom corner, in no other box", 0, 478, 6},
      {"zone 7's bottom corner", 110, 478, 7},
      {"right of the buttons", 111, 300, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(get_hit_zone(c.x, c.y, mask), c.value) << c.what;
}

// Over every pixel of the buttons' boxes in both layouts: a pixel goes to a
// button whose box holds it; inside exactly one button's ellipse, to that
// button; in exactly one box, to that box's button.
TEST(HotspotMaskTest, EveryButtonPixelFollowsTheRoundShapes) {
  for (int layout = 0; layout < 2; ++layout) {
    const HotspotMask& mask = interface_hotspot_mask(layout);
    // The seven buttons' boxes for this layout.
    const std::span<const HotspotZoneBox> buttons = side_panel_button_zones(layout);
    ASSERT_EQ(buttons.size(), 7u);
    std::set<int> seen_inside;
    // The scan covers x 0 to 139 and y 0 to 599; pixels in no box are skipped.
    for (int32_t y = 0; y < 600; ++y)
      for (int32_t x = 0; x < 140; ++x) {
        std::vector<int> boxes, ellipses;
        for (const HotspotZoneBox& b : buttons) {
          if (x < b.x0 || x > b.x1 || y < b.y0 || y > b.y1) continue;
          boxes.push_back(b.value);
          if (inside_zone_ellipse(b, x, y)) ellipses.push_back(b.value);
        }
        if (boxes.empty()) continue;
        const int value = get_hit_zone(x, y, mask);
        // ASSERT stops at the first wrong pixel instead of reporting every one.
        ASSERT_NE(std::find(boxes.begin(), boxes.end(), value), boxes.end()) << layout << ": " << x << "," << y;
        // Pixels inside two ellipses or none are held only to one of their boxes; the worked cases
        // above pin some of them.
        if (ellipses.size() == 1) {
          ASSERT_EQ(value, ellipses[0]) << layout << ": " << x << "," << y;
          seen_inside.insert(value);
        }
        if (boxes.size() == 1) {
          ASSERT_EQ(value, boxes[0]) << layout << ": " << x << "," << y;
        }
      }
    // Each button owns some pixels inside its ellipse alone, so no shape is swallowed by a
    // neighbour.
    EXPECT_EQ(seen_inside.size(), 7u) << "every button has pixels of its own shape";
  }
}

TEST(HotspotMaskTest, EllipsesAreInscribedInTheirBoxes) {
  // Fields are value, x0, y0, x1, y1: x 10 to 19 and y 20 to 23.
  const HotspotZoneBox box{1, 10, 20, 19, 23};  // 10 x 4
  // At pixel centres the ellipse has centre (15, 22) and half-axes 5 x 2. (10, 21) gives 0.81 +
  // 0.0625 = 0.87, inside; the corner (10, 20) gives 0.81 + 0.5625 = 1.37 and (9, 21) gives 1.21,
  // both outside.
  EXPECT_TRUE(inside_zone_ellipse(box, 14, 21));
  EXPECT_TRUE(inside_zone_ellipse(box, 10, 21)) << "the middle rows reach the box's sides";
  EXPECT_TRUE(inside_zone_ellipse(box, 15, 20)) << "the middle columns reach its top";
  EXPECT_FALSE(inside_zone_ellipse(box, 10, 20)) << "corners lie outside";
  EXPECT_FALSE(inside_zone_ellipse(box, 19, 23));
  EXPECT_FALSE(inside_zone_ellipse(box, 9, 21));
}

TEST(HotspotMaskTest, TablesKeepTheRunFormat) {
  const HotspotMask* masks[3] = {&interface_hotspot_mask(0), &interface_hotspot_mask(1),
                                 &travel_map_hotspot_mask()};
  // One row per screen row for the two layouts, and 361 rows for the travel map.
  const size_t heights[3] = {480, 600, 361};
  for (int m = 0; m < 3; ++m) {
    const HotspotMask& mask = *masks[m];
    ASSERT_EQ(mask.rows.size(), heights[m]);
    for (size_t y = 0; y < mask.rows.size(); ++y) {
      if (mask.rows[y] == -1) continue;
      // Pairs from the row's offset up to the one of length 0; at most 16 of them.
      int pairs = 0, covered = 0;
      size_t at = static_cast<size_t>(mask.rows[y]);
      // runs[at] is a pair's value and runs[at + 1] its length; the walk stops at a length of 0 or
      // at the end of runs.
      for (; at + 1 < mask.runs.size() && mask.runs[at + 1] != 0; at += 2, ++pairs)
        covered += mask.runs[at + 1];
      // The row's terminating pair must lie inside runs.
      ASSERT_LT(at + 1, mask.runs.size()) << "mask " << m << " row " << y << " ends";
      // pairs counts the runs before the terminator, and the +1 adds the terminator itself.
      EXPECT_LE(pairs + 1, 16) << "mask " << m << " row " << y;
      // The explicit runs stop short of the width, so the terminator's value covers at least the
      // row's last pixel.
      EXPECT_LT(covered, mask.width);
    }
  }
}

TEST(HotspotMaskTest, EmptyRowsAndPointsPastTheRuns) {
  const HotspotMask& mask = interface_hotspot_mask(0);
  // Row 0 has no zone, is stored as -1, and gives 0 at any x.
  EXPECT_EQ(mask.rows[0], -1);  // no zone touches the top row
  EXPECT_EQ(get_hit_zone(300, 0, mask), 0);
  // x 5000 lies past every explicit run of row 410, so it takes the terminator's value, the right
  // arrow's 121.
  EXPECT_EQ(get_hit_zone(5000, 410, mask), 121) << "beyond the last run: the final pair's value";
  // A negative x counts as inside the first run, here button 1.
  EXPECT_EQ(get_hit_zone(-5, 300, mask), 1) << "before x 0: the first run's value";
  // Rows outside 0 to 479, above or below, give 0.
  EXPECT_EQ(get_hit_zone(20, 480, mask), 0) << "rows below the mask hold nothing";
  EXPECT_EQ(get_hit_zone(20, -1, mask), 0);
}

TEST(HotspotMaskTest, LongRunsSplitIntoPairs) {
  const HotspotZoneBox boxes[] = {{7, 600, 1, 609, 1}, {9, 0, 2, 999, 2}};
  // A 1000 x 3 mask in which zone 7 covers x 600 to 609 of row 1 and zone 9 covers the whole of
  // row 2.
  const HotspotMask mask = build_hotspot_mask(1000, 3, boxes);
  EXPECT_EQ(mask.rows[0], -1);
  // Row 0 is empty. Row 1's 600 empty pixels exceed a length byte's 255, so they split into 255 +
  // 255 + 90, followed by 7 for 10 pixels and a terminator of value 0 for the rest. Row 2's zone
  // spans the full width, so that row is the terminator {9, 0} alone; 12 bytes in all.
  EXPECT_EQ(mask.runs, (std::vector<uint8_t>{0, 255, 0, 255, 0, 90, 7, 10, 0, 0, 9, 0}));
  EXPECT_EQ(get_hit_zone(599, 1, mask), 0);
  EXPECT_EQ(get_hit_zone(600, 1, mask), 7);
  EXPECT_EQ(get_hit_zone(609, 1, mask), 7);
  EXPECT_EQ(get_hit_zone(610, 1, mask), 0);
  EXPECT_EQ(get_hit_zone(999, 2, mask), 9);
}

TEST(HotspotMaskTest, TravelMapGivesEveryPixelToAPlace) {
  const HotspotMask& mask = travel_map_hotspot_mask();
  std::set<int> places;
  for (int32_t y = 0; y < 361; ++y) {
    // Every row of the 502 x 361 map has runs, so every pixel answers for some place.
    ASSERT_NE(mask.rows[y], -1) << "row " << y;
    // A zone value is a map number minus one, hence the + 1.
    for (int32_t x = 0; x < 502; ++x) places.insert(get_hit_zone(x, y, mask) + 1);
  }
  // The places found must equal travel_map_places exactly: each listed map owns at least one pixel
  // and no other number appears.
  EXPECT_EQ(places, std::set<int>(std::begin(travel_map_places), std::end(travel_map_places)));
  EXPECT_EQ(get_hit_zone(0, 0, mask), 0) << "map 1 in the top-left corner";
  // Zone 39 is map 40, by the same plus-one rule.
  EXPECT_EQ(get_hit_zone(501, 360, mask), 39) << "map 40 in the bottom-right corner";
}

}  // namespace
}  // namespace orveld

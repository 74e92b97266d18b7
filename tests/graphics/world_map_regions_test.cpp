// The travel map's regions: the visited maps' runs of the mask revealed from
// the picture of all regions coloured, the current map's in its own palette.

#include "graphics/world_map_regions.h"

#include <vector>

#include "fixtures/rle_sprite_writer.h"
#include "fixtures/world_builders.h"
#include "golden_frame.h"
#include "graphics/blitter_state.h"
#include "graphics/display_device.h"
#include "graphics/light_tables.h"
#include "graphics/lit_palette.h"
#include "graphics/palette_bank.h"
#include "graphics/travel_map_frame.h"
#include "interface/hotspot_masks.h"
#include "test_support.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

constexpr uint16_t kBlank = 0x0421;

/// A picture whose pixel (x, y) has palette index x + 1 (x below 255).
std::vector<uint8_t> column_picture(int32_t width, int32_t height) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) pixels[static_cast<size_t>(y) * width + x] = static_cast<uint8_t>(x + 1);
  return fixtures::encode_rle8_sprite(width, height, pixels, 0);
}

/// A palette giving index i the colour base + i.
std::vector<uint16_t> ramp(uint16_t base) {
  std::vector<uint16_t> palette(256);
  for (int i = 0; i < 256; ++i) palette[static_cast<size_t>(i)] = static_cast<uint16_t>(base + i);
  return palette;
}

class WorldMapRegions : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    apply_screen_layout(kScreenLayouts[0]);  // play area 112..639 x 0..444
    set_surface_pitch(screen_width);
    frame.assign(static_cast<size_t>(screen_width) * screen_height, kBlank);
  }
  uint16_t pixel(int32_t x, int32_t y) const { return frame[static_cast<size_t>(y) * screen_width + x]; }

  std::vector<uint16_t> frame;
};

// A 16 x 5 picture placed at (120, 10) in a box 12 pixels wide; maps 1 and 3
// visited, map 3 the current one.
TEST_F(WorldMapRegions, OnlyVisitedRunsAreRevealedAndTheCurrentMapInItsOwnPalette) {
  const std::vector<uint8_t> picture = column_picture(16, 5);
  const std::vector<uint16_t> plain = ramp(0x1000), current = ramp(0x7C00);
  const std::vector<int32_t> rows = {0, 6, 8, 14, 18};
  const std::vector<uint8_t> runs = {
      0, 4, 1, 4, 2, 0,    // map 1, map 2, then map 3 to the end of the row
      1, 0,                // map 2 alone
      0, 2, 200, 3, 2, 0,  // map 1, a region past the maps, map 3
      0, 12, 2, 0,         // map 1 fills the box: nothing follows on this row
      2, 3,                // map 3, then the mask ends without closing the row
  };
  const std::vector<uint8_t> visited = {1, 0, 1, 0};
  const RegionOverlay overlay{{rows, runs}, visited, 3, {picture.data(), plain.data()}, current.data()};
  draw_visited_regions(frame.data(), overlay, {120, 10, 12, 5});

  // What each column 0..15 of each row shows: 'p' plain, 'c' current, '.' nothing.
  const char* want[] = {
      "pppp....cccccccc",  // the closing run reaches past the box, up to the play area's edge
      "................",
      "pp...ccccccccccc",
      "pppppppppppp....",
      "ccc.............",
  };
  for (int32_t r = 0; r < 5; ++r)
    for (int32_t c = 0; c < 16; ++c) {
      const uint16_t expected = want[r][c] == 'p' ? plain[static_cast<size_t>(c + 1)]
                                : want[r][c] == 'c' ? current[static_cast<size_t>(c + 1)]
                                                    : kBlank;
      EXPECT_EQ(pixel(120 + c, 10 + r), expected) << "row " << r << ", column " << c;
    }
  EXPECT_EQ(pixel(119, 10), kBlank);
  EXPECT_EQ(pixel(120, 15), kBlank);
}

// Rows past the mask's table, a row without pairs and runs left of the play
// area or below it draw nothing; the rest of the row still does.
TEST_F(WorldMapRegions, TheMaskNeverLeadsOutsideThePlayAreaOrItsOwnRows) {
  const std::vector<uint8_t> picture = column_picture(8, 4);
  const std::vector<uint16_t> plain = ramp(0x2000);
  const std::vector<int32_t> rows = {0, -1, 0};  // row 3 has no entry
  const std::vector<uint8_t> runs = {0, 0};
  const std::vector<uint8_t> visited = {1};
  const RegionOverlay overlay{{rows, runs}, visited, 0, {picture.data(), plain.data()}, plain.data()};
  draw_visited_regions(frame.data(), overlay, {view_left - 3, view_bottom - 1, 8, 4});
  for (int32_t c = 0; c < 8; ++c) {
    const int32_t x = view_left - 3 + c;
    EXPECT_EQ(pixel(x, view_bottom - 1), x < view_left ? kBlank : plain[static_cast<size_t>(c + 1)]) << c;
    EXPECT_EQ(pixel(x, view_bottom), kBlank) << c;
    EXPECT_EQ(pixel(x, view_bottom + 1), kBlank) << c;
  }
}

// The whole overlay with the game's mask: the travel map over the play area,
// the visited places revealed, in both layouts.
TEST_F(WorldMapRegions, PaintsTheTravelMapAndRevealsTheVisitedPlaces) {
  fixtures::WorldPictures pictures;
  for (int32_t layout = 0; layout < 2; ++layout) {
    SetUp();
    apply_screen_layout(kScreenLayouts[layout]);
    display_mode_index = layout;
    set_surface_pitch(screen_width);
    frame.assign(static_cast<size_t>(screen_width) * screen_height, kBlank);
    fixtures::give_interface_picture(pictures, IMAGE_REGION_MAP, fixtures::solid_rle8_picture(view_width, view_height, 1));
    fixtures::give_interface_picture(pictures, IMAGE_REGION_TINT, fixtures::solid_rle8_picture(502, 361, 2));
    constexpr int32_t kPalette = 9;
    interface_images[IMAGE_REGION_TINT].palette = kPalette * kPaletteBytes;
    palette_bank[1] = 0x0200;
    palette_bank[kPalette * kPaletteColours + 2] = 0x4210;
    current_map = 4;
    std::vector<uint8_t> visited(56, 0);
    visited[0] = visited[3] = 1;  // the first row's first and third places
    const HotspotMask& mask = travel_map_hotspot_mask();
    draw_world_map_regions(frame.data(), {mask.rows, mask.runs}, visited);

    // The current map's colour is whatever the light makes of a red tint.
    select_light_rows(24, 0, 0);
    const uint16_t red = make_tinted_palette(kPalette * kPaletteBytes)[2];
    const TravelMapFrame& place = travel_map_frame[layout];
    const int32_t ox = view_left + place.x, oy = view_top + place.y;
    EXPECT_EQ(pixel(view_left, view_top), 0x0200) << layout;
    EXPECT_EQ(pixel(view_right, view_bottom), 0x0200) << layout;
    EXPECT_EQ(pixel(view_left - 1, view_top), kBlank) << layout;
    EXPECT_EQ(pixel(ox, oy), 0x4210) << layout;                // map 1
    EXPECT_EQ(pixel(ox + 82, oy + 71), 0x4210) << layout;      // its last pixel
    EXPECT_EQ(pixel(ox + 83, oy), 0x0200) << layout;           // map 3, not visited
    EXPECT_EQ(pixel(ox + 167, oy + 30), red) << layout;        // map 4, the current one
    EXPECT_EQ(pixel(ox, oy + 72), 0x0200) << layout;           // the second row of places
    EXPECT_EQ(pixel(ox - 1, oy), 0x0200) << layout;
  }
}

// A small travel map of five irregular places: map 1 and map 4 visited and
// shown as they are coloured, map 2 the current one in red, maps 3 and 5
// still hidden under the plain map.
TEST_F(WorldMapRegions, GoldenSmallTravelMap) {
  constexpr int32_t kWidth = 160, kHeight = 100, kBoxW = 140, kBoxH = 80;
  view_left = view_top = 0;
  view_right = kWidth - 1;
  view_bottom = kHeight - 1;
  set_surface_pitch(kWidth);
  platform::HeadlessSurface surface{kWidth, kHeight, std::vector<uint16_t>(kWidth * kHeight, 0x5AC8)};

  // The places: nearest of five seeds; the picture: each place striped in its colours.
  const int32_t seeds[5][2] = {{20, 15}, {100, 10}, {70, 45}, {25, 70}, {120, 65}};
  auto place_at = [&](int32_t x, int32_t y) {
    int32_t best = 0, best_d = 1 << 30;
    for (int32_t s = 0; s < 5; ++s) {
      const int32_t dx = x - seeds[s][0], dy = y - seeds[s][1], d = dx * dx + dy * dy;
      if (d < best_d) best = s, best_d = d;
    }
    return best;
  };
  std::vector<uint8_t> pixels(kBoxW * kBoxH);
  std::vector<int32_t> rows;
  std::vector<uint8_t> runs;
  for (int32_t y = 0; y < kBoxH; ++y) {
    rows.push_back(static_cast<int32_t>(runs.size()));
    int32_t x = 0;
    while (x < kBoxW) {
      const int32_t region = place_at(x, y);
      int32_t end = x;
      while (end < kBoxW && place_at(end, y) == region) ++end;
      runs.push_back(static_cast<uint8_t>(region));
      runs.push_back(static_cast<uint8_t>(end == kBoxW ? 0 : end - x));
      x = end;
    }
    for (int32_t x2 = 0; x2 < kBoxW; ++x2)
      pixels[static_cast<size_t>(y) * kBoxW + x2] = static_cast<uint8_t>(1 + 2 * place_at(x2, y) + ((x2 + y) / 3) % 2);
  }
  const std::vector<uint8_t> picture = fixtures::encode_rle8_sprite(kBoxW, kBoxH, pixels, 0);
  std::vector<uint16_t> colours(256, 0), reds(256, 0);
  const uint16_t hues[5][2] = {{0x03E0, 0x02A0}, {0x001F, 0x0015}, {0x7FE0, 0x56A0}, {0x03FF, 0x02B5}, {0x7C1F, 0x5415}};
  for (int32_t p = 0; p < 5; ++p)
    for (int32_t s = 0; s < 2; ++s) {
      colours[static_cast<size_t>(1 + 2 * p + s)] = hues[p][s];
      reds[static_cast<size_t>(1 + 2 * p + s)] = s == 0 ? 0x7C00 : 0x5800;  // the current place in red
    }
  const std::vector<uint8_t> visited = {1, 1, 0, 1, 0};
  const RegionOverlay overlay{{rows, runs}, visited, 2, {picture.data(), colours.data()}, reds.data()};
  draw_visited_regions(surface.pixels.data(), overlay, {10, 10, kBoxW, kBoxH});
  test::expect_golden_frame("travel_map_regions", surface, PIXEL_FORMAT_555, 0xB2778CFB24C62F2Eull);
}

}  // namespace
}  // namespace orveld

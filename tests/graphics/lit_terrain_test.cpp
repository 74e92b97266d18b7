// Local light: the lit terrain tiles of the night and the glow of light maps.

#include "graphics/lit_terrain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "fixtures/rle_sprite_writer.h"
#include "graphics/blitter_state.h"
#include "graphics/display_device.h"
#include "graphics/light_glow.h"
#include "graphics/light_tables.h"
#include "graphics/world_view.h"
#include "test_support.h"

namespace orveld {
namespace {

constexpr int32_t kWidth = 320, kHeight = 200;
constexpr uint16_t kBlank = 0x1234;
// A 5-5-5 colour of red 20, green 10, blue 16.
constexpr uint16_t kColour = (20 << 10) | (10 << 5) | 16;

class LocalLightTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    colour_depth = 16;
    build_light_tables();
    set_surface_pitch(kWidth);
    set_clip_rect(0, 0, kWidth - 1, kHeight - 1);
    frame.assign(kWidth * kHeight, kBlank);
  }
  uint16_t pixel(int32_t x, int32_t y) const { return frame[y * kWidth + x]; }
  std::vector<uint16_t> frame;
};

// Night (-60, -70, -70) over a tile of one colour: where the map has no
// light the ambient rows darken all three fields; a light level takes back
// part of the darkening of green and red and adds the flicker, never of blue.
class LitTileTest : public LocalLightTest {
 protected:
  void SetUp() override {
    LocalLightTest::SetUp();
    ambient_light = make_light_value(-60, -70, -70);
    build_terrain_light_tables(12, 5);
    ground = fixtures::solid_rle8_picture(kTileBufferWidth, kTileBufferHeight, 1);
    split[1] = split_colour(kColour);
    split[2] = split_colour(0x7FFF);
    light_map.assign(kTileBufferWidth * kTileBufferHeight, 0);
  }
  void draw_tile(Point at, const uint8_t* ground_sprite, const uint8_t* overlay = nullptr) {
    draw_lit_terrain_tile(frame.data(), ground_sprite, split.data(), overlay, split.data(), light_map.data(), at);
  }
  std::vector<uint8_t> ground;
  std::array<SplitColour, 256> split{};
  std::vector<uint8_t> light_map;
};

TEST_F(LitTileTest, EachPixelTakesTheAmbientRowsOrItsLightLevel) {
  struct Case {
    const char* what;
    uint8_t level;
    uint16_t want;  // 5-6-5: blue, green and red worked out from the tables
  } cases[] = {
      {"no light: 16, 20, 20 darkened by 70, 70, 60", 0, (8 << 11) | (6 << 5) | 4},
      {"level 31: green 20 boosted 5 to 22 and darkened by 39; red 20 boosted 12 to 21 and darkened by 29", 31,
       (14 << 11) | (13 << 5) | 4},
      {"a level past 31 lights as none", 200, (8 << 11) | (6 << 5) | 4},
      {"so does the first past it", 32, (8 << 11) | (6 << 5) | 4},
      {"and the last a byte holds", 255, (8 << 11) | (6 << 5) | 4},
  };
  constexpr int32_t kCases = static_cast<int32_t>(std::size(cases));
  for (int32_t i = 0; i < kCases; ++i) light_map[10 * kTileBufferWidth + 20 + i] = cases[i].level;
  draw_tile({40, 30}, ground.data());
  for (int32_t i = 0; i < kCases; ++i) EXPECT_EQ(pixel(60 + i, 40), cases[i].want) << cases[i].what;
}

TEST_F(LitTileTest, AFullLightShowsTheBoostedColourAndBlueStaysDark) {
  ambient_light = make_light_value(-20, -20, -20);
  build_terrain_light_tables(0, 0);
  light_map[0] = 31;  // takes back more than the night's 20
  draw_tile({0, 0}, ground.data());
  // Blue 16 darkened by 20 (12); green 20 of 6 bits and red 20 as they are.
  EXPECT_EQ(pixel(0, 0), (20 << 11) | (20 << 5) | 12);
}

// The overlay's pixels replace the ground's; where neither tile picture has
// a pixel, the buffer still holds the tile drawn before.
TEST_F(LitTileTest, TheOverlayCoversTheGroundAndGapsShowTheTileBefore) {
  const std::vector<uint8_t> white_patch = fixtures::solid_rle8_picture(4, 4, 2);
  draw_tile({0, 0}, ground.data(), white_patch.data());
  EXPECT_NE(pixel(1, 1), pixel(10, 10));
  const uint16_t white = pixel(1, 1), colour = pixel(10, 10);
  std::vector<uint16_t> first = frame;
  frame.assign(frame.size(), kBlank);
  // No ground this time: the overlay alone, over the stale buffer.
  draw_tile({100, 100}, nullptr, white_patch.data());
  EXPECT_EQ(pixel(101, 101), white);
  EXPECT_EQ(pixel(110, 110), colour) << "the previous tile's ground";
}

// A tile with the pictures of the lit tile before it in the frame shows the
// same without their being decoded again; the next frame decodes afresh,
// whatever the pictures' addresses hold by then.
TEST_F(LitTileTest, RepeatedPicturesShowTheSameAndTheNextFrameDecodesAgain) {
  const std::vector<uint8_t> white_patch = fixtures::solid_rle8_picture(4, 4, 2);
  draw_tile({0, 0}, ground.data(), white_patch.data());
  draw_tile({150, 100}, ground.data(), white_patch.data());
  for (int32_t y = 0; y < kTileBufferHeight; ++y)
    for (int32_t x = 0; x < kTileBufferWidth; ++x) ASSERT_EQ(pixel(150 + x, 100 + y), pixel(x, y)) << x << "," << y;
  const uint16_t white = pixel(1, 1);
  ASSERT_NE(pixel(10, 10), white);

  const std::vector<uint8_t> white_ground = fixtures::solid_rle8_picture(kTileBufferWidth, kTileBufferHeight, 2);
  ASSERT_EQ(white_ground.size(), ground.size());
  std::copy(white_ground.begin(), white_ground.end(), ground.begin());
  build_terrain_light_tables(12, 5);
  draw_tile({0, 0}, ground.data(), white_patch.data());
  EXPECT_EQ(pixel(10, 10), white);
}

// Black splits to 0 and stays transparent, as do the sprite's own gaps.
TEST_F(LitTileTest, BlackAndTransparentPixelsAreNotDrawn) {
  split[1] = split_colour(0);
  draw_tile({0, 0}, ground.data());
  EXPECT_EQ(pixel(5, 5), kBlank);
  split[1] = split_colour(kColour);
  const std::vector<uint8_t> small = fixtures::solid_rle8_picture(2, 2, 1);
  tile_light_buffer.fill(0);
  draw_tile({0, 0}, small.data());
  EXPECT_NE(pixel(1, 1), kBlank);
  EXPECT_EQ(pixel(2, 2), kBlank);
}

TEST_F(LitTileTest, TilesAreClippedAndOneWhollyOutsideIsNotDecoded) {
  set_clip_rect(10, 20, 100, 60);
  draw_tile({-50, -10}, ground.data());
  EXPECT_EQ(pixel(9, 30), kBlank);
  EXPECT_NE(pixel(10, 30), kBlank);
  EXPECT_NE(pixel(63, 53), kBlank);   // the tile's last column and row
  EXPECT_EQ(pixel(64, 53), kBlank);
  EXPECT_EQ(pixel(30, 54), kBlank);
  EXPECT_EQ(pixel(30, 19), kBlank);
  tile_light_buffer.fill(0);
  for (const Point outside : {Point{101, 30}, Point{-114, 30}, Point{20, 61}, Point{20, -44}}) {
    draw_tile(outside, ground.data());
    EXPECT_EQ(tile_light_buffer[0], 0u) << outside.x << "," << outside.y;
  }
}

// The flicker tables follow the boosts: twice the 5-bit green indexes the
// 6-bit table on a 5-6-5 display.
TEST_F(LitTileTest, BoostTablesBrightenTheFieldsByTheFlicker) {
  build_terrain_light_tables(24, 11);
  EXPECT_EQ(boosted_mid[0], bright_mid_rows[11][0] >> 5);
  EXPECT_EQ(boosted_mid[10], 20 + 4);    // 20 + trunc(43 x 0.11)
  EXPECT_EQ(boosted_high[0], 7);         // trunc(31 x 0.24)
  EXPECT_EQ(boosted_high[31], 31);
  EXPECT_EQ(lit_mid_rows[0], dark_mid_rows[70].data());
  EXPECT_EQ(lit_mid_rows[31], dark_mid_rows[39].data());
  EXPECT_EQ(lit_high_rows[31], dark_high_rows[29].data());
  ambient_light = make_light_value(-10, 5, 0);
  build_terrain_light_tables(0, 0);
  EXPECT_EQ(lit_high_rows[10], dark_high_rows[0].data()) << "a light never brightens";
  EXPECT_EQ(lit_mid_rows[0], dark_mid_rows[0].data()) << "nor does a bright ambient darken";
  EXPECT_EQ(current_light_rows.mid, bright_mid_rows[5].data());
}

// A light map warms green and red by its percentage; blue, unlit pixels,
// values past the tables and the outside of the clip stay as they were.
TEST_F(LocalLightTest, LightMapsWarmGreenAndRedOnly) {
  std::vector<uint8_t> map(4 * 3, 0);
  map[0] = 40;
  map[1] = 0;
  map[2] = 100;
  map[3] = 255;
  map[4] = 40;  // row 1, outside the clip
  const uint16_t colour = (10 << 11) | (20 << 5) | 7;
  for (PixelFormat format : {PIXEL_FORMAT_565, PIXEL_FORMAT_555}) {
    colour_depth = format;
    build_light_tables();
    const uint16_t c = format == PIXEL_FORMAT_565 ? colour : static_cast<uint16_t>((10 << 10) | (20 << 5) | 7);
    frame.assign(frame.size(), c);
    set_clip_rect(0, 0, kWidth - 1, 50);
    apply_light_map(frame.data(), map.data(), {30, 50}, 4, 3);
    // Green 20 and red 10 brightened by 40 percent: 37 of 63 or 24 of 31, and 18.
    EXPECT_EQ(pixel(30, 50), format == PIXEL_FORMAT_565 ? 0x94A7 : 0x4B07) << format;
    for (int32_t x : {31, 32, 33}) EXPECT_EQ(pixel(x, 50), c) << x;
    EXPECT_EQ(pixel(30, 51), c) << "below the clip";
  }
}

}  // namespace
}  // namespace orveld

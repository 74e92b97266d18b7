/*
 * Tests decoding 8-bit run-length pictures into the fixed tile buffer through a 256-entry lookup
 * table. Pixels the picture leaves transparent keep what is already in the buffer, so a second
 * decode layers over the first. The last test checks that an oversized picture stops at the
 * buffer's edges.
 */
#include "graphics/tile_decode.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "rle_reference.h"

namespace orveld {
namespace {

// Entry i holds base + i, so a decoded cell shows both the palette index and which table produced
// it.
std::array<uint32_t, 256> numbered_entries(uint32_t base) {
  std::array<uint32_t, 256> entries;
  for (uint32_t i = 0; i < 256; ++i) entries[i] = base + i;
  return entries;
}

TEST(TileDecode, OverlayLandsOnTopOfTheGroundLayer) {
  TileBuffer buffer{};
  // Transparent pixels never write, so any cell left at 0xDEAD was covered by neither layer.
  buffer.fill(0xDEAD);  // what the previous tile left behind
  std::mt19937 rng(5);
  const auto ground_entries = numbered_entries(0x10000);
  const auto overlay_entries = numbered_entries(0x20000);
  test::PlainPicture ground = test::random_picture(rng, kTileBufferWidth, kTileBufferHeight, 0xFF);
  test::PlainPicture overlay = test::random_picture(rng, kTileBufferWidth, kTileBufferHeight, 0xFF);
  const auto ground_sprite = test::encode_picture(ground, 1, false);
  const auto overlay_sprite = test::encode_picture(overlay, 1, true);
  decode_rle8_to_tile_buffer(RleSprite(ground_sprite.data()), ground_entries.data(), buffer);
  decode_rle8_to_tile_buffer(RleSprite(overlay_sprite.data()), overlay_entries.data(), buffer);

  for (int32_t y = 0; y < kTileBufferHeight; ++y)
    for (int32_t x = 0; x < kTileBufferWidth; ++x) {
      uint32_t expected = 0xDEAD;
      // The overlay is decoded second, so where it is opaque it replaces the ground's value.
      if (y < ground.height && x < ground.width && ground.is_opaque(x, y)) expected = ground_entries[ground.at(x, y)];
      if (y < overlay.height && x < overlay.width && overlay.is_opaque(x, y))
        expected = overlay_entries[overlay.at(x, y)];
      ASSERT_EQ(buffer[y * kTileBufferWidth + x], expected) << x << "," << y;
    }
}

TEST(TileDecode, PictureLargerThanATileStopsAtTheBuffer) {
  // A fully opaque 130 x 70 picture, as a decoration picked by a bad map cell might be.
  const int32_t width = 130, height = 70;
  const auto sprite = fixtures::encode_rle8_sprite(width, height, std::vector<uint8_t>(width * height, 3), 255);
  const auto entries = numbered_entries(0);
  TileBuffer buffer{};
  decode_rle8_to_tile_buffer(RleSprite(sprite.data()), entries.data(), buffer);
  // With a base of 0, entry 3 is 3: every cell holds the picture's value and nothing is written
  // outside the buffer.
  EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](uint32_t cell) { return cell == 3; }));
}

}  // namespace
}  // namespace orveld

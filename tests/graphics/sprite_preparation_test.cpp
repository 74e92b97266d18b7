/*
 * Tests three parts of preparing sprites for a frame: the 5-5-5 to 5-6-5 colour conversion and
 * brightness premultiply, the in-place passes that rewrite a run-length sprite's payload, and the
 * byte offsets that select a palette in the bank. The sprite tests build encoded sprites, run a
 * pass and decode the result with a reference decoder, so only pixel values are compared, not
 * encoder layout.
 */
#include "graphics/sprite_preparation.h"

#include <gtest/gtest.h>

#include <random>

#include "graphics/palette_bank.h"
#include "graphics/pixel_format.h"
#include "rle_reference.h"
#include "test_support.h"

namespace orveld {
namespace {

TEST(PixelFormat, Converts555To565) {
  const struct {
    uint16_t in, out;
  } cases[] = {{0x7FFF, 0xFFDF}, {0x8000, 0x0000}, {0x001F, 0x001F}, {0x7C00, 0xF800}, {0x03E0, 0x07C0}};
  for (const auto& c : cases) EXPECT_EQ(convert_colour_555_to_565(c.in), c.out) << std::hex << c.in;

  EXPECT_EQ(pixel_format_of_colour_depth(16), PIXEL_FORMAT_565);
  EXPECT_EQ(pixel_format_of_colour_depth(15), PIXEL_FORMAT_555);

  std::vector<uint16_t> pixels = {0x7FFF, 0x8000, 0x001F};
  // The converter returns one past the last pixel it wrote, here data() + 3.
  EXPECT_EQ(convert_pixels_555_to_565(pixels.data(), pixels.size()), pixels.data() + 3);
  EXPECT_EQ(pixels, (std::vector<uint16_t>{0xFFDF, 0x0000, 0x001F}));
}

TEST(PixelFormat, PremultipliesByBrightness) {
  // White on a 5-6-5 display: b = (496 + 248 + 248) >> 5 = 31.
  const PremultipliedColour white = premultiply_colour(convert_colour_555_to_565(0x7FFF), PIXEL_FORMAT_565);
  EXPECT_EQ(white.brightness, 31);
  // Each 5-6-5 field of 0xFFDF is scaled by 31 >> 5: red 30, green 62 becomes 60 and blue 30,
  // giving 0xF000 + 0x780 + 0x1E = 0xF79E.
  EXPECT_EQ(white.colour, 0xF79E);
  EXPECT_EQ(premultiply_colour(0, PIXEL_FORMAT_565).colour, 0);
  // 5-5-5 white: red8 = green8 = blue8 = 248 as well; each field 31 x 31 >> 5 = 30.
  const PremultipliedColour white555 = premultiply_colour(0x7FFF, PIXEL_FORMAT_555);
  EXPECT_EQ(white555.brightness, 31);
  EXPECT_EQ(white555.colour, (30 << 10) | (30 << 5) | 30);
}

class SpritePreparationTest : public test::GameTest {};

TEST_F(SpritePreparationTest, ConvertsOnlyLiteralPixelsAndReturnsTheSpriteEnd) {
  std::mt19937 rng(7);
  for (int round = 0; round < 50; ++round) {
    const test::PlainPicture picture = test::random_picture(rng, 200, 10, 0xFFFF);
    // Each round encodes a fresh random 200 x 10 picture and alternates the encoder's last
    // argument between its two values.
    std::vector<uint8_t> sprite = test::encode_picture(picture, 2, round % 2);
    const std::vector<uint8_t> before = sprite;
    sprite.push_back(0xAB);  // a byte of the next sprite in the block
    uint8_t* end = convert_rle16_sprite_to_565(sprite.data());
    // The returned end must land exactly after the sprite, so a caller can walk sprites packed
    // back to back; the guard byte must stay untouched.
    ASSERT_EQ(end, sprite.data() + before.size());
    EXPECT_EQ(sprite.back(), 0xAB);

    const test::PlainPicture original = test::reference_decode(before, 2);
    const test::PlainPicture converted = test::reference_decode(sprite, 2);
    EXPECT_EQ(converted.opaque, original.opaque);
    // Transparent pixels have no payload to convert, so only opaque ones are compared.
    for (size_t i = 0; i < original.value.size(); ++i)
      if (original.opaque[i]) {
        ASSERT_EQ(converted.value[i], convert_colour_555_to_565(original.value[i]));
      }
    // The header and row lengths are untouched: only payload differs.
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + 4 + 2 * picture.height, sprite.begin()));
  }
}

TEST_F(SpritePreparationTest, PreparesAdditivePixelsForEitherDisplay) {
  // White, a transparent pixel, opaque black, red (5-5-5, little-endian payload).
  const std::vector<uint8_t> opaque = {1, 0, 1, 1};
  // The last pair is little-endian 0x7C00, the 5-5-5 red.
  const std::vector<uint8_t> payload = {0xFF, 0x7F, 0, 0, 0, 0, 0x00, 0x7C};
  for (PixelFormat format : {PIXEL_FORMAT_565, PIXEL_FORMAT_555}) {
    std::vector<uint8_t> sprite = fixtures::encode_rle_sprite(4, 1, opaque, payload, 2);
    prepare_additive_sprite(sprite.data(), format);
    const test::PlainPicture prepared = test::reference_decode(sprite, 2);
    const uint16_t display_red = format == PIXEL_FORMAT_565 ? 0xF800 : 0x7C00;
    const uint16_t display_white = format == PIXEL_FORMAT_565 ? 0xFFDF : 0x7FFF;
    EXPECT_EQ(prepared.at(0, 0), premultiply_colour(display_white, format).colour);
    // Opaque black premultiplies to 0.
    EXPECT_EQ(prepared.at(2, 0), 0);
    EXPECT_EQ(prepared.at(3, 0), premultiply_colour(display_red, format).colour);
  }
  std::vector<uint8_t> white = fixtures::encode_rle16_sprite(1, 1, std::vector<uint16_t>{0x7FFF}, 0);
  prepare_additive_sprite(white.data(), PIXEL_FORMAT_565);
  // A 5-6-5 additive pass first converts the payload, so white ends as 0xF79E, the same as
  // premultiplying the converted colour.
  EXPECT_EQ(test::reference_decode(white, 2).at(0, 0), 0xF79E);
}

TEST_F(SpritePreparationTest, SpriteOfEmptyRowsIsReturnedUnchanged) {
  const int32_t height = 5;
  std::vector<uint8_t> sprite = fixtures::encode_rle16_sprite(3, height, std::vector<uint16_t>(15, 0), 0);
  const std::vector<uint8_t> before = sprite;
  // A sprite of 5 empty rows takes 4 + 3 × 5 = 19 bytes, and both passes must return that end
  // without changing any byte.
  EXPECT_EQ(convert_rle16_sprite_to_565(sprite.data()), sprite.data() + 4 + 2 * height + height);
  EXPECT_EQ(prepare_additive_sprite(sprite.data(), PIXEL_FORMAT_565), sprite.data() + 4 + 3 * height);
  EXPECT_EQ(sprite, before);
}

TEST_F(SpritePreparationTest, PaletteBankIsNamedByCheckedByteOffsets) {
  // Offsets count bytes and the bank holds 16-bit colours, so byte offset 512 is colour 256.
  EXPECT_EQ(palette_at_offset(512), palette_bank.data() + 256);
  for (int32_t good : {0, 512, 130560}) EXPECT_TRUE(is_palette_offset(good)) << good;
  // Valid offsets are multiples of 512 from 0 to 255 × 512 = 130560; negative ones, unaligned ones
  // and 256 × 512 = 131072 or more fail.
  for (int32_t bad : {-512, 1, 511, 131072, 0x7FFFFE00}) EXPECT_FALSE(is_palette_offset(bad)) << bad;
}

}  // namespace
}  // namespace orveld

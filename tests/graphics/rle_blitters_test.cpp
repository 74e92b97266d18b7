/*
 * Checks the run-length sprite blitters. A differential test draws random sprites through the
 * RLE8, RLE16 and additive blitters with random clips, pitches and positions, then compares the
 * whole frame with a pixel-by-pixel reference. It also counts how often each horizontal clip case
 * occurs. Fixed tests on a zeroed 40 x 30 frame, clipped to x 10..29 and y 5..19, pin down the
 * edges: sprites one pixel outside, sprites ending on the edges, sprites starting above the top,
 * runs crossing the left or both edges, palette index zero and height zero.
 */
#include "graphics/rle_blitters.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>

#include "graphics/blend_tables.h"
#include "graphics/blitter_state.h"
#include "graphics/sprite_preparation.h"
#include "rle_reference.h"
#include "test_support.h"

namespace orveld {
namespace {

using test::PlainPicture;

enum class ColumnCase { kNothing, kWhollyInside, kCutRight, kCutLeft };

// With clip x 10..29 and width 4: x 26 ends on column 29 and is wholly inside, while x 27 ends on
// 30 and is cut right. A sprite crossing both edges counts as cut left, because that test comes
// first.
ColumnCase column_case(int32_t x, int32_t width, const ClipRect& clip) {
  if (x > clip.right || x + width - 1 < clip.left) return ColumnCase::kNothing;
  if (x < clip.left) return ColumnCase::kCutLeft;
  return x + width - 1 > clip.right ? ColumnCase::kCutRight : ColumnCase::kWhollyInside;
}

/// The frame as the reference sees it: every opaque pixel inside the clip goes through `pixel`.
std::vector<uint16_t> reference_blit(std::vector<uint16_t> frame, int32_t pitch, const ClipRect& clip,
                                     const PlainPicture& picture, Point at,
                                     const std::function<uint16_t(uint16_t source, uint16_t dest)>& pixel) {
  // Visits every picture pixel and treats all four clip bounds as inclusive. The callback receives
  // the current destination so that the additive case can blend with it.
  for (int32_t y = 0; y < picture.height; ++y)
    for (int32_t x = 0; x < picture.width; ++x) {
      const int32_t fx = at.x + x, fy = at.y + y;
      if (!picture.is_opaque(x, y) || fx < clip.left || fx > clip.right || fy < clip.top || fy > clip.bottom)
        continue;
      uint16_t& d = frame[static_cast<size_t>(fy) * pitch + fx];
      d = pixel(picture.at(x, y), d);
    }
  return frame;
}

enum class Blitter { kRle8, kRle16, kAdditive };

class RleBlitterDifferentialTest : public test::GameTest, public ::testing::WithParamInterface<Blitter> {};

// Random sprites, clip rectangles, pitches and positions against the plain
// reference: the whole frame must match, so nothing outside the clip changes.
TEST_P(RleBlitterDifferentialTest, MatchesReferenceInEveryColumnCase) {
  const Blitter blitter = GetParam();
  // Each blitter gets its own fixed seed, so a failing round reproduces.
  std::mt19937 rng(1234 + static_cast<int>(blitter));
  std::array<uint16_t, 256> palette;
  for (auto& c : palette) c = static_cast<uint16_t>(rng());
  build_blend_tables(PIXEL_FORMAT_565);

  std::array<int, 4> cases{};
  for (int round = 0; round < 2000; ++round) {
    // RLE8 stores a one-byte palette index per pixel; RLE16 and additive store a two-byte colour.
    const int32_t payload_bytes = blitter == Blitter::kRle8 ? 1 : 2;
    PlainPicture picture = test::random_picture(rng, 300, 24, payload_bytes == 1 ? 0xFF : 0x7FFF);
    // A random choice of whether trailing transparent runs are kept, so both row endings are
    // exercised.
    std::vector<uint8_t> sprite = test::encode_picture(picture, payload_bytes, rng() % 2);
    // The preparation rewrites the sprite in place, so the reference is decoded again from the
    // prepared bytes to compare against the values actually drawn.
    if (blitter == Blitter::kAdditive) {
      prepare_additive_sprite(sprite.data(), PIXEL_FORMAT_565);
      picture = test::reference_decode(sprite, 2);
    }

    const int32_t pitch = std::uniform_int_distribution<int32_t>(64, 400)(rng);
    const int32_t rows = std::uniform_int_distribution<int32_t>(16, 80)(rng);
    auto coordinate = [&](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); };
    ClipRect clip;
    // Each bound is drawn at or after its partner, so the clip holds at least one pixel and always
    // lies inside the frame.
    clip.left = coordinate(0, pitch - 1);
    clip.right = coordinate(clip.left, pitch - 1);
    clip.top = coordinate(0, rows - 1);
    clip.bottom = coordinate(clip.top, rows - 1);
    // Positions range from two pixels wholly left of or above the clip to two pixels past its
    // right or bottom, so all four column cases and fully hidden placements occur.
    const Point at{coordinate(clip.left - picture.width - 2, clip.right + 2),
                   coordinate(clip.top - picture.height - 2, clip.bottom + 2)};
    ++cases[static_cast<int>(column_case(at.x, picture.width, clip))];

    std::vector<uint16_t> frame(static_cast<size_t>(pitch) * rows);
    for (auto& p : frame) p = static_cast<uint16_t>(rng());
    // The draw calls take no clip or pitch, so both are set before drawing.
    set_clip_rect(clip.left, clip.top, clip.right, clip.bottom);
    set_surface_pitch(pitch);

    std::vector<uint16_t> expected;
    switch (blitter) {
      case Blitter::kRle8:
        // The reference works on a copy of the frame taken before the blitter draws into it.
        expected = reference_blit(frame, pitch, clip, picture, at, [&](uint16_t s, uint16_t) { return palette[s]; });
        draw_rle8_sprite(frame.data(), RleSprite(sprite.data()), palette.data(), at);
        break;
      case Blitter::kRle16:
        expected = reference_blit(frame, pitch, clip, picture, at, [](uint16_t s, uint16_t) { return s; });
        draw_rle16_sprite(frame.data(), RleSprite(sprite.data()), at);
        break;
      case Blitter::kAdditive:
        // Per channel: source + destination x w / 32, red and green losing their lowest bit.
        expected = reference_blit(frame, pitch, clip, picture, at, [](uint16_t p, uint16_t d) {
          // For example, with d = 0xFFFF and w = 16: red gives 31·16>>5 = 15, masked to 14; green
          // gives 63·16>>5 = 31, masked to 30; blue stays 15.
          const uint32_t w = blend_weight_table[p] / 2;
          const uint32_t red = (((d >> 11) * w) >> 5) & 0x1E, green = ((((d >> 5) & 63) * w) >> 5) & 0x3E;
          const uint32_t blue = ((d & 31) * w) >> 5;
          return static_cast<uint16_t>(p + (red << 11) + (green << 5) + blue);
        });
        draw_additive_sprite(frame.data(), RleSprite(sprite.data()), at);
        break;
    }
    // Stops at the first mismatching round and reports its position, size and clip.
    ASSERT_EQ(frame, expected) << "round " << round << " at (" << at.x << "," << at.y << ") sprite "
                               << picture.width << "x" << picture.height << " clip " << clip.left << ","
                               << clip.top << "-" << clip.right << "," << clip.bottom;
  }
  // Over 2000 rounds, each column case must occur more than 50 times.
  for (int c = 0; c < 4; ++c) EXPECT_GT(cases[c], 50) << "column case " << c << " barely exercised";
}

INSTANTIATE_TEST_SUITE_P(AllPayloads, RleBlitterDifferentialTest,
                         ::testing::Values(Blitter::kRle8, Blitter::kRle16, Blitter::kAdditive));

class RleBlitterTest : public test::GameTest {
 protected:
  static constexpr int32_t kPitch = 40;
  static constexpr int32_t kRows = 30;
  void SetUp() override {
    GameTest::SetUp();
    set_surface_pitch(kPitch);
    set_clip_rect(10, 5, 29, 19);
  }
  /// A fully opaque RLE16 sprite whose pixel (x, y) holds 1 + x + 100 y.
  static std::vector<uint8_t> numbered_sprite(int32_t width, int32_t height) {
    std::vector<uint16_t> pixels;
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x) pixels.push_back(static_cast<uint16_t>(1 + x + 100 * y));
    return fixtures::encode_rle16_sprite(width, height, pixels, 0);
  }
  int changed_pixels() const {
    return static_cast<int>(std::count_if(frame.begin(), frame.end(), [](uint16_t p) { return p != 0; }));
  }
  uint16_t at(int32_t x, int32_t y) const { return frame[y * kPitch + x]; }
  std::vector<uint16_t> frame = std::vector<uint16_t>(kPitch * kRows, 0);
};

TEST_F(RleBlitterTest, OnePixelOutsideAnyEdgeDrawsNothing) {
  const auto sprite = numbered_sprite(4, 3);
  // A 4 x 3 sprite at each position misses the clip by one pixel: columns 6..9, columns 30..33,
  // rows 2..4 and rows 20..22.
  for (Point p : {Point{6, 8}, Point{30, 8}, Point{12, 2}, Point{12, 20}})
    draw_rle16_sprite(frame.data(), RleSprite(sprite.data()), p);
  EXPECT_EQ(changed_pixels(), 0);
}

TEST_F(RleBlitterTest, SpriteEndingOnTheClipEdgesIsDrawnWhole) {
  const auto sprite = numbered_sprite(4, 3);
  // The sprite covers x 26..29 and y 17..19, ending exactly on the right and bottom bounds; (29,
  // 19) is sprite pixel (3, 2).
  draw_rle16_sprite(frame.data(), RleSprite(sprite.data()), {26, 17});
  EXPECT_EQ(changed_pixels(), 12);
  EXPECT_EQ(at(26, 17), 1);
  EXPECT_EQ(at(29, 19), 1 + 3 + 200);
}

TEST_F(RleBlitterTest, SpriteAboveClipTopStartsAtItsFirstVisibleRow) {
  const auto sprite = numbered_sprite(3, 6);
  // The sprite covers rows 1..6, so only its rows 4 and 5 fall below top 5; (14, 6) is sprite
  // pixel (2, 5).
  draw_rle16_sprite(frame.data(), RleSprite(sprite.data()), {12, 1});
  EXPECT_EQ(changed_pixels(), 6);  // rows 4 and 5 of the sprite
  EXPECT_EQ(at(12, 5), 1 + 400);
  EXPECT_EQ(at(14, 6), 3 + 500);
}

TEST_F(RleBlitterTest, TransparentRunCrossingClipLeftResumesWithTheRestOfTheBudget) {
  // 5 transparent, then 3 literal; placed 3 pixels left of the clip.
  const std::vector<uint16_t> pixels = {0, 0, 0, 0, 0, 7, 8, 9};
  const auto sprite = fixtures::encode_rle16_sprite(8, 1, pixels, 0);
  // The transparent run covers x 7..11, and clip left 10 falls inside it. The blitter must skip 3
  // of its pixels outside, then the 2 inside, so the literals land on 12..14.
  draw_rle16_sprite(frame.data(), RleSprite(sprite.data()), {7, 6});
  EXPECT_EQ(changed_pixels(), 3);
  EXPECT_EQ(at(12, 6), 7);
  EXPECT_EQ(at(14, 6), 9);
}

TEST_F(RleBlitterTest, LiteralRunCrossingBothEdgesWritesOnlyItsInsidePixels) {
  const auto sprite = numbered_sprite(30, 1);  // one literal run of 30
  // The run covers x 5..34, and the clip keeps x 10..29, which are sprite columns 5 to 24.
  draw_rle16_sprite(frame.data(), RleSprite(sprite.data()), {5, 10});
  EXPECT_EQ(changed_pixels(), 20);
  EXPECT_EQ(at(10, 10), 1 + 5);
  EXPECT_EQ(at(29, 10), 1 + 24);
}

TEST_F(RleBlitterTest, Rle8IndexZeroIsAnOrdinaryColour) {
  std::array<uint16_t, 256> palette{};
  palette[0] = 0x1234;
  const std::vector<uint8_t> pixels = {0, 0};
  const auto sprite = fixtures::encode_rle8_sprite(2, 1, pixels, 255);
  // Index zero is looked up in the palette like any other index, not treated as transparent.
  draw_rle8_sprite(frame.data(), RleSprite(sprite.data()), palette.data(), {10, 5});
  EXPECT_EQ(at(10, 5), 0x1234);
  EXPECT_EQ(at(11, 5), 0x1234);
}

TEST_F(RleBlitterTest, SpriteOfHeightZeroDrawsNothing) {
  const auto sprite = fixtures::encode_rle16_sprite(5, 0, {}, 0);
  draw_rle16_sprite(frame.data(), RleSprite(sprite.data()), {12, 8});
  // Neither a zero-height sprite nor empty_rle_sprite() may write any pixel.
  draw_rle16_sprite(frame.data(), empty_rle_sprite(), {12, 8});
  EXPECT_EQ(changed_pixels(), 0);
}

}  // namespace
}  // namespace orveld

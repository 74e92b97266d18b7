/*
 * Tests the rectangle blitters on a 20-pixel-pitch frame whose pixels are numbered 1 upward, so
 * any stray write shows, with an inclusive clip from (2, 1) to (15, 9). The keyed image draw must
 * skip zero source pixels and write only inside the clip. Rectangles lying wholly outside the
 * clip, or with zero or negative width, must leave the frame alone. Save and restore must copy
 * only the visible part of a rectangle.
 */
#include "graphics/rect_blitters.h"

#include <gtest/gtest.h>

#include <numeric>

#include "graphics/blitter_state.h"
#include "test_support.h"

namespace orveld {
namespace {

class RectBlittersTest : public test::GameTest {
 protected:
  static constexpr int32_t kPitch = 20;
  void SetUp() override {
    GameTest::SetUp();
    set_surface_pitch(kPitch);
    set_clip_rect(2, 1, 15, 9);
    std::iota(frame.begin(), frame.end(), uint16_t{1});
  }
  uint16_t& at(int32_t x, int32_t y) { return frame[y * kPitch + x]; }
  std::vector<uint16_t> frame = std::vector<uint16_t>(kPitch * 12);
};

TEST_F(RectBlittersTest, KeyedImageSkipsZeroAndClips) {
  // 3 x 2 image placed so that its first column and first row fall outside the clip.
  const std::vector<uint16_t> image = {0xA1, 0xA2, 0xA3, 0xB1, 0, 0xB3};
  const std::vector<uint16_t> before = frame;
  // The image covers x 1..3 and y 0..1, so only its second row's last two pixels reach x 2 and 3:
  // the zero lands on (2, 1) and is skipped, and 0xB3 lands on (3, 1).
  draw_keyed_image(frame.data(), image.data(), {1, 0, 3, 2});
  EXPECT_EQ(at(2, 1), before[1 * kPitch + 2]);  // the zero pixel leaves the frame
  EXPECT_EQ(at(3, 1), 0xB3);
  EXPECT_EQ(at(1, 1), before[1 * kPitch + 1]);  // left of the clip
  EXPECT_EQ(at(2, 0), before[2]);               // above the clip
  // Undoes the one expected write so the whole-frame comparison proves nothing else was touched.
  frame[1 * kPitch + 3] = before[1 * kPitch + 3];
  EXPECT_EQ(frame, before);  // nothing else changed

  // Each rectangle misses the clip by one side: x 16 past right 15, x 0..1 left of 2, y 10 below
  // 9, y -1..0 above 1, then widths 0 and -3.
  for (PixelRect outside : {PixelRect{16, 3, 2, 2}, PixelRect{0, 3, 2, 2}, PixelRect{4, 10, 2, 2},
                            PixelRect{4, -1, 2, 2}, PixelRect{4, 3, 0, 2}, PixelRect{4, 3, -3, 2}}) {
    draw_keyed_image(frame.data(), image.data(), outside);
    EXPECT_EQ(frame, before);
  }
}

TEST_F(RectBlittersTest, SaveAndRestoreTouchOnlyTheVisiblePart) {
  // A 4 x 3 rectangle hanging over the clip's bottom-right corner.
  constexpr PixelRect kArea{13, 8, 4, 3};
  // The 4 x 3 buffer is prefilled with 0xEEEE so its untouched entries show; the rectangle spans x
  // 13..16 and y 8..10, of which only 13..15 by 8..9 is inside the clip. The saved pixels keep the
  // rectangle's own row stride of 4.
  std::vector<uint16_t> buffer(12, 0xEEEE);
  save_rect(frame.data(), buffer.data(), kArea);
  const std::vector<uint16_t> expected = {at(13, 8), at(14, 8), at(15, 8), 0xEEEE,  //
                                          at(13, 9), at(14, 9), at(15, 9), 0xEEEE,  //
                                          0xEEEE,    0xEEEE,    0xEEEE,    0xEEEE};
  EXPECT_EQ(buffer, expected);

  const std::vector<uint16_t> saved_frame = frame;
  // Zero marks untouched pixels, since every numbered frame value is nonzero.
  std::fill(frame.begin(), frame.end(), 0);
  restore_rect(frame.data(), buffer.data(), kArea);
  for (int32_t y = 0; y < 12; ++y)
    for (int32_t x = 0; x < kPitch; ++x) {
      const bool restored = x >= 13 && x <= 15 && y >= 8 && y <= 9;
      EXPECT_EQ(at(x, y), restored ? saved_frame[y * kPitch + x] : 0) << x << "," << y;
    }
}

}  // namespace
}  // namespace orveld

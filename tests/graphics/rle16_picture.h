#pragma once
// Test helper: decodes an RLE16 picture (RleSprite byte layout) into a plain
// grid, checking the format's invariants on the way.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace orveld::test {

/// A decoded picture; transparent pixels hold kTransparent.
struct Rle16Picture {
  static constexpr uint32_t kTransparent = 0xFFFFFFFF;
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

/// Decodes the picture; a broken stream (a run past the width, a row length
/// that does not match its stream) fails the current test.
inline Rle16Picture decode_rle16(const uint8_t* sprite) {
  Rle16Picture picture;
  picture.width = sprite[0] | sprite[1] << 8;
  picture.height = sprite[2] | sprite[3] << 8;
  picture.pixels.assign(static_cast<size_t>(picture.width * picture.height),
                        Rle16Picture::kTransparent);
  const uint8_t* row = sprite + 4 + 2 * picture.height;
  for (int y = 0; y < picture.height; ++y) {
    const int row_length = sprite[4 + 2 * y] | sprite[5 + 2 * y] << 8;
    const uint8_t* p = row;
    int x = 0;
    while (*p != 0) {
      const uint8_t control = *p++;
      const int run = control & 0x7F;
      EXPECT_LE(x + run, picture.width) << "row " << y;
      if (x + run > picture.width) return picture;
      if (control < 0x80) {
        for (int i = 0; i < run; ++i, p += 2) picture.pixels[y * picture.width + x + i] = p[0] | p[1] << 8;
      }
      x += run;
    }
    EXPECT_EQ(p + 1 - row, row_length) << "row " << y;
    row += row_length;
  }
  return picture;
}

}  // namespace orveld::test

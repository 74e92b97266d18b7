#pragma once
// A deliberately plain model of the run-length sprite format for the tests:
// random pictures, and the one reference decoder, which reads each row from
// its row length, pixel by pixel, to compare the game's readers against.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "fixtures/rle_sprite_writer.h"

namespace orveld::test {

/// A picture as plain arrays: opaque flag and payload value per pixel, row by row.
struct PlainPicture {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> opaque;
  std::vector<uint16_t> value;  // palette index (RLE8) or colour (RLE16, additive)
  bool is_opaque(int32_t x, int32_t y) const { return opaque[static_cast<size_t>(y) * width + x] != 0; }
  uint16_t at(int32_t x, int32_t y) const { return value[static_cast<size_t>(y) * width + x]; }
  bool operator==(const PlainPicture&) const = default;
};

/// The bytes of a sprite known only by its start: the header, the row
/// lengths and the rows they measure.
inline std::span<const uint8_t> sprite_bytes(const uint8_t* sprite) {
  const size_t height = sprite[2] | sprite[3] << 8;
  size_t size = 4 + 2 * height;
  for (size_t y = 0; y < height; ++y) size += sprite[4 + 2 * y] | sprite[5 + 2 * y] << 8;
  return {sprite, size};
}

/// Reads a sprite naively: every row from the offset its row lengths give.
/// A broken stream (a run past the width, a row that does not end where its
/// row length says, bytes missing) fails the current test.
inline PlainPicture reference_decode(std::span<const uint8_t> sprite, int32_t payload_bytes) {
  PlainPicture picture;
  picture.width = sprite[0] | sprite[1] << 8;
  picture.height = sprite[2] | sprite[3] << 8;
  picture.opaque.assign(static_cast<size_t>(picture.width) * picture.height, 0);
  picture.value.assign(picture.opaque.size(), 0);
  size_t row = 4 + 2 * static_cast<size_t>(picture.height);
  for (int32_t y = 0; y < picture.height; ++y) {
    const size_t row_length = sprite[4 + 2 * y] | sprite[5 + 2 * y] << 8;
    size_t p = row;
    int32_t x = 0;
    for (;;) {
      if (p >= sprite.size()) {
        ADD_FAILURE() << "row " << y << " runs past the sprite's end";
        return picture;
      }
      const uint8_t control = sprite[p++];
      if (control == 0) break;
      const int32_t run = control & 0x7F;
      if (x + run > picture.width || p + (control & 0x80 ? 0 : run * payload_bytes) > sprite.size()) {
        ADD_FAILURE() << "row " << y << ": a run past the width or the sprite's end";
        return picture;
      }
      if (control & 0x80) {
        x += run;
        continue;
      }
      for (int32_t i = 0; i < run; ++i, ++x) {
        const size_t cell = static_cast<size_t>(y) * picture.width + x;
        picture.opaque[cell] = 1;
        picture.value[cell] = payload_bytes == 1 ? sprite[p] : static_cast<uint16_t>(sprite[p] | sprite[p + 1] << 8);
        p += payload_bytes;
      }
    }
    EXPECT_EQ(p - row, row_length) << "row " << y;
    row += row_length;
  }
  return picture;
}

/// A random picture with runs of every length (some longer than 127) and empty rows.
inline PlainPicture random_picture(std::mt19937& rng, int32_t max_width, int32_t max_height, uint16_t value_mask) {
  PlainPicture picture;
  picture.width = std::uniform_int_distribution<int32_t>(1, max_width)(rng);
  picture.height = std::uniform_int_distribution<int32_t>(1, max_height)(rng);
  const size_t cells = static_cast<size_t>(picture.width) * picture.height;
  picture.opaque.resize(cells);
  picture.value.resize(cells);
  const int32_t longest_run = std::uniform_int_distribution<int32_t>(1, 200)(rng);
  bool drawn = rng() % 2;
  int32_t left = 0;
  for (size_t i = 0; i < cells; ++i) {
    if (left-- <= 0) {
      drawn = !drawn;
      left = std::uniform_int_distribution<int32_t>(1, longest_run)(rng);
    }
    picture.opaque[i] = drawn;
    picture.value[i] = static_cast<uint16_t>(rng() & value_mask);
  }
  return picture;
}

/// Encodes a plain picture with 1 or 2 payload bytes per pixel.
inline std::vector<uint8_t> encode_picture(const PlainPicture& picture, int32_t payload_bytes,
                                           bool keep_trailing_transparent) {
  std::vector<uint8_t> payload;
  for (uint16_t v : picture.value) {
    payload.push_back(static_cast<uint8_t>(v));
    if (payload_bytes == 2) payload.push_back(static_cast<uint8_t>(v >> 8));
  }
  return fixtures::encode_rle_sprite(picture.width, picture.height, picture.opaque, payload, payload_bytes,
                                     {.keep_trailing_transparent = keep_trailing_transparent});
}

}  // namespace orveld::test

/*
 * Tests read_clip_header against stub clip files written by a fixture. A valid stub yields its
 * frame timing, picture size and declared file size. The length in milliseconds is computed
 * without overflow. A stub with a wrong tag, a wrong size or too few bytes is rejected.
 */
#include "platform/clip_header.h"

#include <gtest/gtest.h>

#include "common/byte_io.h"
#include "fixtures/clip_stub_writer.h"

namespace orveld {
namespace {

TEST(ClipHeader, ReadsTheMainHeaderAndTheSizeTheFileClaims) {
  const auto bytes = fixtures::write_clip_stub(
      {.microseconds_per_frame = 66667, .frames = 90, .width = 320, .height = 240, .movie_bytes = 12});
  const auto header = platform::read_clip_header(bytes);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->microseconds_per_frame, 66667u);
  EXPECT_EQ(header->total_frames, 90u);
  EXPECT_EQ(header->width, 320u);
  EXPECT_EQ(header->height, 240u);
  EXPECT_EQ(header->declared_size, bytes.size());
  // 66667 microseconds times 90 frames is 6,000,030 microseconds; dividing by 1000 drops the
  // remainder.
  EXPECT_EQ(header->length_ms(), 6000u);  // 6,000,030 microseconds
  // The header alone is enough: a file cut in its pictures still has one.
  EXPECT_TRUE(platform::read_clip_header({bytes.data(), 88}));
}

TEST(ClipHeader, TheLengthOfTheLongestHeaderDoesNotOverflow) {
  const platform::ClipHeader header{.microseconds_per_frame = 0xFFFFFFFF, .total_frames = 0xFFFFFFFF};
  // The product of the two largest 32-bit values is 18446744065119617025, which still fits in 64
  // bits; divided by 1000 it gives the expected value.
  EXPECT_EQ(header.length_ms(), 18446744065119617ull);
}

TEST(ClipHeader, AnythingElseIsNoClip) {
  const auto good = fixtures::write_clip_stub({});
  // Each case lays a 32-bit value over the stub at an offset, or cuts it.
  struct Case {
    const char* what;
    size_t offset;
    uint32_t value;
    size_t keep;
  };
  const Case cases[] = {
      {"another RIFF form", 8, 0x45564157 /* "WAVE" */, good.size()},
      {"no RIFF at all", 0, 0, good.size()},
      {"a first list other than the headers", 20, 0x4C495453 /* "STIL" */, good.size()},
      {"a main header of 55 bytes", 28, 55, good.size()},
      {"a header list too small for its main header", 16, 4 + 8 + 55, good.size()},
      {"a RIFF size smaller than its header list", 4, 4 + 8 + 67, good.size()},
      {"a file cut inside the main header", 0, 0x46464952 /* "RIFF" */, 87},
      {"an empty file", 0, 0x46464952, 0},
  };
  for (const auto& c : cases) {
    auto bytes = good;
    // Writes the value little-endian over four bytes, then keeps only the first `keep` bytes. 88
    // bytes pass in the first test, while 87 fail here.
    for (int i = 0; i < 4; ++i) bytes[c.offset + i] = static_cast<uint8_t>(c.value >> (8 * i));
    bytes.resize(c.keep);
    EXPECT_FALSE(platform::read_clip_header(bytes)) << c.what;
  }
}

}  // namespace
}  // namespace orveld

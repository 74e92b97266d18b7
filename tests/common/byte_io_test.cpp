#include "common/byte_io.h"

#include <gtest/gtest.h>

namespace orveld {
namespace {

TEST(ByteIo, WritesAndReadsLittleEndian) {
  std::vector<uint8_t> buf;
  ByteWriter w(buf);
  w.u8(0xAB);
  w.i16(-2);
  w.u32(0x12345678);
  w.f32(1.5f);
  ASSERT_EQ(buf.size(), 11u);
  EXPECT_EQ(buf[3], 0x78);  // low byte first
  EXPECT_EQ(buf[6], 0x12);

  ByteReader r(buf);
  EXPECT_EQ(r.u8(), 0xAB);
  EXPECT_EQ(r.i16(), -2);
  EXPECT_EQ(r.u32(), 0x12345678u);
  EXPECT_EQ(r.f32(), 1.5f);
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(r.remaining(), 0u);
}

TEST(ByteIo, ShortReadFailsWithoutTouchingMemoryBeyond) {
  const uint8_t data[3] = {1, 2, 3};
  ByteReader r(data, 3);
  EXPECT_EQ(r.u16(), 0x0201);
  EXPECT_EQ(r.u32(), 0u);  // only one byte left
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.position(), 2u);  // a failed read does not move

  uint8_t out[4] = {9, 9, 9, 9};
  ByteReader r2(data, 3);
  EXPECT_FALSE(r2.bytes(out, 4));
  EXPECT_EQ(out[0], 0);
  EXPECT_FALSE(r2.seek(4));
  EXPECT_TRUE(ByteReader(data, 3).seek(3));
  EXPECT_TRUE(ByteReader(data, 3).view(4).empty());
}

// An empty file image has no data pointer; copying nothing from it is fine.
TEST(ByteIo, NothingCopiedFromAnEmptyReaderSucceeds) {
  ByteReader empty(std::span<const uint8_t>{});
  uint8_t out[1] = {7};
  EXPECT_TRUE(empty.bytes(out, 0));
  EXPECT_TRUE(empty.bytes(nullptr, 0));
  EXPECT_TRUE(empty.ok());
  EXPECT_EQ(out[0], 7);
}

}  // namespace
}  // namespace orveld

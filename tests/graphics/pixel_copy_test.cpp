#include "graphics/pixel_copy.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace orveld {
namespace {

constexpr uint16_t kGuard = 0xDEAD;
constexpr int64_t kGuardPixels = 40;  // more than a whole block on each side

// Every length around the block and tail boundaries, up to the longest
// literal run in bytes, from a source at an odd byte address (payloads in a
// sprite's stream are unaligned): the run arrives exactly and not a pixel
// before or after it is written.
TEST(PixelCopyTest, CopiesEveryLengthExactlyAndNothingAround) {
  const std::vector<int64_t> counts = {0,  1,  2,  3,  4,  5,  7,  8,  9,  15, 16,  17,
                                       31, 32, 33, 47, 48, 63, 64, 65, 96, 127, 128, 254};
  for (const int64_t count : counts) {
    SCOPED_TRACE(count);
    std::vector<uint8_t> stream(1 + 2 * static_cast<size_t>(count) + 1);
    for (size_t i = 0; i < stream.size(); ++i) stream[i] = static_cast<uint8_t>(i * 37 + 11);
    const uint8_t* payload = stream.data() + 1;

    std::vector<uint16_t> dest(static_cast<size_t>(kGuardPixels * 2 + count), kGuard);
    copy_pixels(dest.data() + kGuardPixels, payload, count);

    for (int64_t i = 0; i < kGuardPixels; ++i) {
      EXPECT_EQ(dest[static_cast<size_t>(i)], kGuard) << "before, pixel " << i;
      EXPECT_EQ(dest[static_cast<size_t>(kGuardPixels + count + i)], kGuard) << "after, pixel " << i;
    }
    for (int64_t i = 0; i < count; ++i) {
      uint16_t expected;
      std::memcpy(&expected, payload + 2 * i, 2);
      ASSERT_EQ(dest[static_cast<size_t>(kGuardPixels + i)], expected) << "pixel " << i;
    }
  }
}

}  // namespace
}  // namespace orveld

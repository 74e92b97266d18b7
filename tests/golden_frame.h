#pragma once
// Golden frames: a rendered frame is pinned by a hash of its pixels stored
// in the test. On a mismatch the actual frame is written as a PNG beside the
// expected one under tests/golden/, to be looked at side by side. With
// ORVELD_UPDATE_GOLDENS=1 the expected PNG is written afresh and the hash
// printed for the test's table; the comparison still runs, so a stale table
// fails until it is updated.

#include <cstdint>
#include <string>

#include "graphics/pixel_format.h"
#include "platform/headless/headless_display.h"

namespace orveld::test {

/// The value of a golden not yet recorded: no frame hashes to it in practice.
inline constexpr uint64_t kGoldenNotRecorded = 0;

/// FNV-1a over the pixels, row after row, each low byte first.
uint64_t frame_hash(const platform::HeadlessSurface& frame);

/// Checks the frame against the stored hash of golden `name`.
void expect_golden_frame(const std::string& name, const platform::HeadlessSurface& frame,
                         PixelFormat format, uint64_t stored);

/// A scene rendered in one layout and pixel format, and its stored hash.
struct GoldenCase {
  const char* scene;
  int32_t layout;  // 0 = 640 x 480, 1 = 800 x 600
  PixelFormat format;
  uint64_t stored;
};

/// The golden's file name: scene, screen width and pixel format.
inline std::string golden_name(const GoldenCase& c) {
  return std::string(c.scene) + (c.layout == 0 ? "_640_" : "_800_") +
         (c.format == PIXEL_FORMAT_565 ? "565" : "555");
}

}  // namespace orveld::test

/*
 * Checks headless frames against hashes stored in the tests. frame_hash folds every pixel into 64
 * bits, and expect_golden_frame compares that value with the stored one. In update mode it first
 * rewrites the expected PNG under tests/golden. On a mismatch it writes the actual frame beside
 * the expected one and fails with both paths.
 */
#include "golden_frame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "platform/headless/png_file.h"

namespace orveld::test {

namespace {

std::filesystem::path golden_dir() { return std::filesystem::path(ORVELD_SOURCE_DIR) / "tests" / "golden"; }

// Only the exact value "1" turns updating on; any other value, or none, leaves it off.
bool updating_goldens() {
  const char* update = std::getenv("ORVELD_UPDATE_GOLDENS");
  return update != nullptr && std::string_view(update) == "1";
}

bool write_frame_png(const std::filesystem::path& path, const platform::HeadlessSurface& frame,
                     PixelFormat format) {
  return platform::write_png_file(path.string(), frame.pixels.data(), frame.width, frame.height,
                                  format == PIXEL_FORMAT_565 ? 6 : 5);
}

}  // namespace

uint64_t frame_hash(const platform::HeadlessSurface& frame) {
  uint64_t h = 0xCBF29CE484222325ull;
  for (uint16_t p : frame.pixels)
    for (uint8_t byte : {static_cast<uint8_t>(p & 0xFF), static_cast<uint8_t>(p >> 8)}) {
      h ^= byte;
      h *= 0x100000001B3ull;
    }
  return h;
}

void expect_golden_frame(const std::string& name, const platform::HeadlessSurface& frame,
                         PixelFormat format, uint64_t stored) {
  // ASSERT returns at once, so a missing frame produces no hash and no files.
  ASSERT_TRUE(frame.exists()) << name << ": no frame";
  const uint64_t actual = frame_hash(frame);
  const std::filesystem::path expected_png = golden_dir() / (name + ".png");
  const std::filesystem::path actual_png = golden_dir() / (name + ".actual.png");
  // The comparison below still runs in update mode, so a stale stored hash keeps failing.
  if (updating_goldens()) {
    EXPECT_TRUE(write_frame_png(expected_png, frame, format)) << expected_png;
    std::printf("golden %s: 0x%016llX\n", name.c_str(), static_cast<unsigned long long>(actual));
  }
  // A match removes any .actual.png left behind by an earlier failed run.
  if (actual == stored) {
    std::filesystem::remove(actual_png);
    return;
  }
  // A failed write does not stop the failure report; the message says the frame could not be
  // written.
  const bool written = write_frame_png(actual_png, frame, format);
  ADD_FAILURE() << "golden " << name << ": frame hash 0x" << std::hex << actual << ", stored 0x" << stored
                << (stored == kGoldenNotRecorded ? " (not yet recorded)" : "") << "; actual frame "
                << (written ? "written to " + actual_png.string() : "could not be written")
                << ", expected one at " << expected_png.string();
}

}  // namespace orveld::test

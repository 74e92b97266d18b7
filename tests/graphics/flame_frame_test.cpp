/*
 * Tests `next_flame_frame`, which advances a flame's frame within its row's range from
 * `flame_frame_ranges`. Frames stay at or above `first` and below `last`. A frame at or past
 * `last` wraps to `first`, and a row outside the table leaves the frame unchanged. `frames_from`
 * feeds each result back in to record a run of frames.
 */
#include "graphics/flame_frame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "world/flame_frame_ranges.h"

namespace orveld {
namespace {

// The seed itself is not recorded. For example, seed 55 on row 5 gives 56 first.
std::vector<int> frames_from(uint8_t frame, uint8_t row, int count) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) {
    frame = next_flame_frame(frame, row);
    out.push_back(frame);
  }
  return out;
}

TEST(FlameFrame, AFlameOnTheShortRowCyclesThroughItsFourFrames) {
  // Row 5 cycles over 55..58, a period of 4, so eight steps repeat the cycle twice.
  EXPECT_THAT(frames_from(55, 5, 8), ::testing::ElementsAre(56, 57, 58, 55, 56, 57, 58, 55));
}

TEST(FlameFrame, ASeedAtOrPastTheRowsEndWrapsToItsFirst) {
  // Map loading may seed the end frame itself (59 on the row 55..59).
  EXPECT_EQ(next_flame_frame(59, 5), 55);
  EXPECT_EQ(next_flame_frame(73, 6), 60);
  EXPECT_EQ(next_flame_frame(200, 0), 0);  // far past the end
}

TEST(FlameFrame, EveryRowCyclesWithinItsFramesAndStaysInTheSprites) {
  for (uint8_t row = 0; row < flame_frame_ranges.size(); ++row) {
    const FlameFrameRange r = flame_frame_ranges[row];
    for (int seed = r.first; seed <= r.last; ++seed) {
      // Two full periods from every seed, the end frame included, make each seed pass through at
      // least one wrap.
      const std::vector<int> seen = frames_from(static_cast<uint8_t>(seed), row, 2 * (r.last - r.first));
      for (int f : seen) {
        EXPECT_GE(f, r.first) << "row " << int(row) << " seed " << seed;
        EXPECT_LT(f, r.last) << "row " << int(row) << " seed " << seed;
      }
    }
    // From the first frame, the cycle is exactly end - first frames long.
    EXPECT_EQ(frames_from(static_cast<uint8_t>(r.first), row, r.last - r.first).back(), r.first) << int(row);
  }
}

// Rows 7 and 255 lie past the range table.
TEST(FlameFrame, ARowOutsideTheTableLeavesTheFrameAlone) {
  EXPECT_EQ(next_flame_frame(12, 7), 12);
  EXPECT_EQ(next_flame_frame(0, 255), 0);
}

}  // namespace
}  // namespace orveld

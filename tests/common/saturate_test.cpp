#include "common/saturate.h"

#include <gtest/gtest.h>

#include <limits>

namespace orveld {
namespace {

TEST(Saturate, TruncatesTowardZeroAndSaturates) {
  struct Case {
    long double in;
    int32_t out;
  };
  const Case cases[] = {
      {2.99L, 2},
      {-2.99L, -2},
      {0.0L, 0},
      {-0.5L, 0},
      {2147483646.9L, 2147483646},
      {2147483647.0L, std::numeric_limits<int32_t>::max()},
      {1e300L, std::numeric_limits<int32_t>::max()},
      {-1e300L, std::numeric_limits<int32_t>::min()},
      {std::numeric_limits<long double>::quiet_NaN(), 0},
      {std::numeric_limits<long double>::infinity(), std::numeric_limits<int32_t>::max()},
  };
  for (const auto& c : cases) EXPECT_EQ(truncate_to_int(c.in), c.out) << static_cast<double>(c.in);
}

// Clocks read from a file step up without wrapping; the world's step counter
// runs round as 32-bit unsigned arithmetic does, and the steps between two of
// its values are counted round the wrap.
TEST(Saturate, ClocksStopAtTheTopAndTheStepCounterRunsRound) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
  struct Case {
    int32_t value;
    int32_t count_up, one_step_on;
  };
  const Case cases[] = {{0, 1, 1}, {-1, 0, 0}, {kMin, kMin + 1, kMin + 1}, {kMax - 1, kMax, kMax}, {kMax, kMax, kMin}};
  for (const Case& c : cases) {
    EXPECT_EQ(count_up(c.value), c.count_up) << c.value;
    EXPECT_EQ(wrapping_add(c.value, 1), c.one_step_on) << c.value;
  }
  struct Span {
    int32_t earlier, later, steps;
  };
  const Span spans[] = {{1000, 24040, 23040}, {24040, 1000, -23040}, {kMax - 100, kMin + 99, 200},
                        {kMin, 0, kMin}, {0, kMin, kMin}, {kMin, kMax, -1}};
  for (const Span& s : spans) EXPECT_EQ(steps_between(s.earlier, s.later), s.steps) << s.earlier << " " << s.later;
  // 2^32 is a multiple of 16: the cycle runs on seamlessly past the wrap.
  struct Place {
    int32_t step, period, place;
  };
  const Place places[] = {{25, 16, 9}, {0, 16, 0}, {kMax, 16, 15}, {kMin, 16, 0}, {-7, 16, 9}, {-1, 21600, 1695}};
  for (const Place& p : places) EXPECT_EQ(place_in_cycle(p.step, p.period), p.place) << p.step << " " << p.period;
}

}  // namespace
}  // namespace orveld

/*
 * Pins the generator to the linear congruence state*1103515245+12345, with bits 16..30 as its
 * output, and checks that outputs stay within 0..0x7FFF and replay after reseeding.
 */
#include "common/random.h"

#include <gtest/gtest.h>

namespace orveld {
namespace {

TEST(Random, FollowsTheLinearCongruence) {
  random_seed(0);
  // seed 0 -> 12345 -> 12345 * 1103515245 + 12345 ...
  EXPECT_EQ(random_next(), 0);                   // 12345 >> 16 == 0
  EXPECT_EQ(random_state(), 12345u);
  const uint32_t next = 12345u * 1103515245u + 12345u;
  EXPECT_EQ(random_next(), static_cast<int32_t>((next >> 16) & 0x7FFF));
}

TEST(Random, StaysInRangeAndRepeatsFromTheSameSeed) {
  random_seed(0x5907050E);
  std::vector<int32_t> first;
  for (int i = 0; i < 1000; ++i) {
    first.push_back(random_next());
    ASSERT_GE(first.back(), 0);
    ASSERT_LE(first.back(), 0x7FFF);
  }
  // The same seed must reproduce the same 1000 outputs.
  random_seed(0x5907050E);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(random_next(), first[i]);
}

}  // namespace
}  // namespace orveld

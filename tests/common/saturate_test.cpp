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

}  // namespace
}  // namespace orveld

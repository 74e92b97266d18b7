// A sample of the random comparison between the fast path search and the
// reference wave (tools/path_compare runs a million and more).

#include <gtest/gtest.h>

#include <string>

#include "path_compare/path_comparison.h"
#include "test_support.h"

namespace orveld {
namespace {

class PathSearchComparisonTest : public test::GameTest {};

TEST_F(PathSearchComparisonTest, FastSearchAgreesWithTheReferenceWave) {
  for (uint64_t seed : {1u, 2u}) {
    path_compare::PathComparison comparison(seed);
    int32_t differences = 0;
    for (int32_t i = 0; i < 2000; ++i) {
      const std::string difference = comparison.run_case();
      if (!difference.empty() && ++differences <= 5) ADD_FAILURE() << "seed " << seed << " case " << i << ": " << difference;
    }
    EXPECT_EQ(differences, 0) << "seed " << seed;
  }
}

}  // namespace
}  // namespace orveld

// The wave's queue keeps first-in first-out order through wrap-around and
// through growth past its first 4096 entries.

#include "world/wave_queue.h"

#include <gtest/gtest.h>

namespace orveld {
namespace {

TEST(WaveQueue, KeepsOrderThroughWrapAndGrowth) {
  WaveQueue q;
  int32_t next_in = 0, next_out = 0;
  auto push = [&](int n) {
    for (int i = 0; i < n; ++i, ++next_in)
      q.push({static_cast<int16_t>(next_in % 320), static_cast<int16_t>(next_in % 160), next_in});
  };
  auto pop = [&](int n) {
    for (int i = 0; i < n; ++i, ++next_out) {
      ASSERT_FALSE(q.empty());
      const Pending p = q.pop();
      ASSERT_EQ(p.cost, next_out);
      ASSERT_EQ(p.row, next_out % 320);
      ASSERT_EQ(p.col, next_out % 160);
    }
  };
  push(3000);
  pop(2500);  // the read position is well into the ring
  push(3500);  // wraps round: 4000 pending
  EXPECT_EQ(q.capacity(), WaveQueue::kInitialSize);
  push(5000);  // grows while wrapped
  EXPECT_EQ(q.size(), 9000u);
  EXPECT_EQ(q.capacity(), 4 * WaveQueue::kInitialSize);
  pop(9000);
  EXPECT_TRUE(q.empty());
  q.clear();
  push(1);
  pop(1);
}

}  // namespace
}  // namespace orveld

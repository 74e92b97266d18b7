#include "graphics/depth_list.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "test_support.h"

namespace orveld {
namespace {

class DepthListTest : public test::GameTest {
 protected:
  // Objects are told apart by their address: entry i of `things`.
  const void* thing(int32_t i) const { return &things[i]; }
  std::vector<int32_t> drawn(int32_t first_row) const {
    std::vector<int32_t> out;
    for_each_depth_entry(first_row, [&](const DepthEntry& e) {
      out.push_back(static_cast<int32_t>(static_cast<const int32_t*>(e.object) - things.data()));
    });
    return out;
  }
  std::array<int32_t, 2100> things{};
};

// Within a row the first inserted is drawn first, then the others from the
// newest to the oldest.
TEST_F(DepthListTest, ARowDrawsItsFirstThenTheOthersNewestFirst) {
  clear_depth_list();
  for (int32_t i = 0; i < 4; ++i) ASSERT_TRUE(insert_depth_entry(10, thing(i), i, 10, DEPTH_CHARACTER));
  EXPECT_EQ(drawn(0), (std::vector<int32_t>{0, 3, 2, 1}));
  EXPECT_EQ(depth_chain_next, 4);
  EXPECT_EQ(depth_rows[10].x, 0);
  EXPECT_EQ(depth_chain[depth_rows[10].next].x, 3);
}

TEST_F(DepthListTest, RowsAreDrawnFromTheFirstAskedToTheLargestUsed) {
  clear_depth_list();
  insert_depth_entry(5, thing(0), 0, 0, DEPTH_GROUND);
  insert_depth_entry(3, thing(1), 0, 0, DEPTH_GROUND);
  insert_depth_entry(1, thing(2), 0, 0, DEPTH_GROUND);
  insert_depth_entry(3, thing(3), 0, 0, DEPTH_GROUND);
  EXPECT_EQ(depth_max_row, 5);
  EXPECT_EQ(drawn(2), (std::vector<int32_t>{1, 3, 0}));
  EXPECT_EQ(drawn(0), (std::vector<int32_t>{2, 1, 3, 0}));
}

// Rows beyond the list are drawn with its last (or first) row instead of
// being written past it.
TEST_F(DepthListTest, RowsBeyondTheListAreClampedToItsEnds) {
  clear_depth_list();
  EXPECT_TRUE(insert_depth_entry(2500, thing(0), 0, 0, DEPTH_MISSILE));
  EXPECT_TRUE(insert_depth_entry(-3, thing(1), 0, 0, DEPTH_MISSILE));
  EXPECT_EQ(depth_max_row, kDepthRows - 1);
  EXPECT_EQ(depth_rows[kDepthRows - 1].object, thing(0));
  EXPECT_EQ(depth_rows[0].object, thing(1));
  EXPECT_EQ(drawn(0), (std::vector<int32_t>{1, 0}));
}

// The chain holds 1999 entries past the row heads: once they are taken,
// further objects on a taken row are left out.
TEST_F(DepthListTest, AFullChainLeavesTheObjectOut) {
  clear_depth_list();
  for (int32_t i = 0; i < kDepthChainSize; ++i) ASSERT_TRUE(insert_depth_entry(7, thing(i), 0, 0, DEPTH_MAP_OBJECT));
  EXPECT_FALSE(insert_depth_entry(7, thing(2000), 0, 0, DEPTH_MAP_OBJECT));
  EXPECT_TRUE(insert_depth_entry(8, thing(2001), 0, 0, DEPTH_MAP_OBJECT));  // an empty row still takes one
  const std::vector<int32_t> order = drawn(0);
  ASSERT_EQ(order.size(), 2001u);
  EXPECT_EQ(order[0], 0);
  EXPECT_EQ(order[1], 1999);
  EXPECT_EQ(order[1999], 1);
  EXPECT_EQ(order[2000], 2001);
}

TEST_F(DepthListTest, ClearingEmptiesEveryRow) {
  insert_depth_entry(4, thing(0), 0, 0, DEPTH_CHARACTER);
  insert_depth_entry(4, thing(1), 0, 0, DEPTH_CHARACTER);
  clear_depth_list();
  EXPECT_TRUE(drawn(0).empty());
  EXPECT_EQ(depth_chain_next, 1);
  EXPECT_EQ(depth_max_row, 0);
  EXPECT_EQ(depth_rows[4].next, 0);
}

}  // namespace
}  // namespace orveld

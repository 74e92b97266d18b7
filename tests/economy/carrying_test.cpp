// The carried weight and the carry limit.

#include "economy/carrying.h"

#include <gtest/gtest.h>

#include "economy/inventory_fixture.h"

namespace orveld {
namespace {

using fixtures::item_of;

// Each test fills the lists of the fixture's character c() and weighs them with
// compute_carried_weight.
class CarryingTest : public test::InventoryTest {};

TEST_F(CarryingTest, EveryListCountsAndArrowsCountPerArrow) {
  c().equipment[ITEM_AXE] = test::store_item(1, item_of(ITEM_AXE, 21));  // 1200 g
  c().jewellery[0] = test::store_item(2, item_of(ITEM_NECKLACE, 0));     // 200 g
  in_backpack(0, 3, item_of(ITEM_RING, 6));                              // 10 g
  ItemRecord arrows = item_of(ITEM_ARROWS, 30);                          // 30 g each
  arrows.count = 25;
  c().quiver = test::store_item(4, arrows);
  // Arrows weigh per arrow times the count: 25 x 30 = 750, so the sum is 1200 + 200 + 10 + 750 =
  // 2160.
  EXPECT_EQ(compute_carried_weight(c()), 1200 + 200 + 10 + 750);
}

TEST_F(CarryingTest, ASpecialItemOfNegativeWeightLowersTheSum) {
  in_backpack(0, 1, item_of(ITEM_AXE, 21));      // 1200 g
  in_backpack(1, 2, item_of(ITEM_SPECIAL, 11));  // -10000 g
  EXPECT_EQ(compute_carried_weight(c()), 1200 - 10000);
}

TEST_F(CarryingTest, NumbersPastTheTableWeighNothing) {
  // Both numbers lie past the item table, so both slots add nothing and the sum is 0.
  c().backpack[0] = kItemCount;
  c().equipment[0] = 0xFFFF;
  EXPECT_EQ(compute_carried_weight(c()), 0);
}

TEST_F(CarryingTest, HugeStacksSaturateInsteadOfWrapping) {
  ItemRecord arrows = item_of(ITEM_ARROWS, 30);
  arrows.count = 70000000;  // 2.1e9 g per stack, from a damaged file
  c().quiver = test::store_item(1, arrows);
  in_backpack(0, 2, arrows);
  // Each stack is 70000000 x 30 = 2100000000 g, so two stacks pass INT32_MAX; the sum stops there,
  // and even an added 0 g is over the limit.
  EXPECT_EQ(compute_carried_weight(c()), INT32_MAX);
  EXPECT_FALSE(can_carry(c(), 0));
}

TEST_F(CarryingTest, TheLimitGrowsWithEndurance) {
  struct Case {
    int16_t endurance;
    int32_t grams;
  };
  // The cases fit 10000 + endurance x 1000 / 3, truncated: 1 gives 10333 and 100 gives 43333.
  for (const Case k : {Case{1, 10333}, Case{30, 20000}, Case{0, 10000}, Case{100, 43333}}) {
    c().endurance = k.endurance;
    EXPECT_EQ(carry_limit(c()), k.grams) << k.endurance;
  }
}

TEST_F(CarryingTest, ALoadOfExactlyTheLimitIsAllowed) {
  c().endurance = 30;                        // 20000 g
  in_backpack(0, 1, item_of(ITEM_AXE, 21));  // 1200 g
  // 1200 + 18800 equals the limit of 20000 and is allowed; one gram more is refused.
  EXPECT_TRUE(can_carry(c(), 18800));
  EXPECT_FALSE(can_carry(c(), 18801));
}

}  // namespace
}  // namespace orveld

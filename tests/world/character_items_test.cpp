// A character's item slots: freeing everything it carries, and putting an
// item at the front of its backpack.

#include "world/character_items.h"

#include <gtest/gtest.h>

#include <limits>
#include <numeric>

#include "economy/economy_tables.h"
#include "fixtures/records.h"
#include "test_support.h"

namespace orveld {
namespace {

class CharacterItemsTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    for (int n = 1; n < 200; ++n) items[n] = fixtures::item_of(ITEM_ALCHEMY, 0);
  }
  CharacterRecord c = fixtures::make_character();
};

TEST_F(CharacterItemsTest, FreesEverySlotKindAndNothingElse) {
  c.quiver = 10;
  c.equipment[0] = 11;
  c.equipment[5] = 12;
  c.backpack[0] = 13;
  c.backpack[31] = 14;
  c.jewellery[4] = 15;
  free_character_items(c);
  for (int n = 10; n <= 15; ++n) EXPECT_TRUE(is_item_free(items[n])) << n;
  EXPECT_EQ(items[16].item_class, ITEM_ALCHEMY);
  EXPECT_EQ(items[9].item_class, ITEM_ALCHEMY);
  EXPECT_EQ(items[0].item_class, ITEM_AXE);  // an empty slot frees no record 0
  // The slots themselves keep their numbers.
  EXPECT_EQ(c.quiver, 10);
  EXPECT_EQ(c.backpack[31], 14);
}

TEST_F(CharacterItemsTest, ItemNumbersPastTheTableAreLeftAlone) {
  c.equipment[1] = kItemCount;  // from a damaged file: would index past `items`
  c.backpack[3] = 0xFFFF;
  c.jewellery[0] = 20;
  free_character_items(c);
  EXPECT_TRUE(is_item_free(items[20]));
}

TEST_F(CharacterItemsTest, InsertingPutsTheItemFirstAndMovesTheRestUp) {
  c.backpack[0] = 5;
  c.backpack[1] = 6;
  EXPECT_EQ(insert_item_into_backpack(c, 9), 1);
  EXPECT_EQ(c.backpack[0], 9);
  EXPECT_EQ(c.backpack[1], 5);
  EXPECT_EQ(c.backpack[2], 6);
  EXPECT_EQ(c.backpack[3], 0);
}

TEST_F(CharacterItemsTest, WithThirtyOneItemsTheLastSlotTakesTheFormerSlotThirty) {
  for (int i = 0; i < 31; ++i) c.backpack[i] = static_cast<uint16_t>(100 + i);
  EXPECT_EQ(insert_item_into_backpack(c, 7), 1);
  EXPECT_EQ(c.backpack[0], 7);
  EXPECT_EQ(c.backpack[1], 100);
  EXPECT_EQ(c.backpack[31], 130);
}

TEST_F(CharacterItemsTest, AFullBackpackRefusesAndKeepsEveryItem) {
  for (int i = 0; i < 32; ++i) c.backpack[i] = static_cast<uint16_t>(100 + i);
  const CharacterRecord before = c;
  EXPECT_EQ(insert_item_into_backpack(c, 7), 0);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(c.backpack[i], before.backpack[i]) << i;
}

TEST_F(CharacterItemsTest, AnUnpackedBackpackNeverPushesItsLastItemOut) {
  c.backpack[5] = 50;  // a gap before it: fewer than 32 items, slot 31 used
  c.backpack[31] = 51;
  EXPECT_EQ(insert_item_into_backpack(c, 7), 0);
  EXPECT_EQ(c.backpack[31], 51);
  EXPECT_EQ(c.backpack[0], 0);
}

// A shot takes one arrow; the last one frees the bundle and empties the
// quiver. A count from a saved game at the bottom of the range stays there.
TEST_F(CharacterItemsTest, AShotSpendsOneArrowAndTheLastEmptiesTheQuiver) {
  struct Case {
    int32_t count;
    int32_t left;
    uint16_t quiver;
  };
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  for (const Case k : {Case{5, 4, 20}, Case{1, 0, 0}, Case{-3, -4, 20}, Case{kMin, kMin, 20}}) {
    SCOPED_TRACE(k.count);
    items[20] = fixtures::item_of(ITEM_ARROWS, 0);
    items[20].count = k.count;
    c.quiver = 20;
    spend_arrow(c);
    const int32_t left = items[20].count;
    const uint16_t quiver = c.quiver;
    EXPECT_EQ(quiver, k.quiver);
    if (k.quiver == 0) {
      EXPECT_TRUE(is_item_free(items[20]));
    } else {
      EXPECT_EQ(left, k.left);
    }
  }
}

}  // namespace
}  // namespace orveld

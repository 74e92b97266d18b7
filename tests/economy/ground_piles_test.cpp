#include "economy/ground_piles.h"

#include <gtest/gtest.h>

#include "economy/economy_tables.h"
#include "fixtures/records.h"
#include "test_support.h"

namespace orveld {
namespace {

class PileImage : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    items.fill(fixtures::item_of(ITEM_FREE, 0));
    items[5] = fixtures::item_of(ITEM_ARROWS, 30);
    items[6] = fixtures::item_of(ITEM_ARROWS, 31);
  }
};

TEST_F(PileImage, HeapForGoldOrASecondItemArrowsForASingleBundle) {
  struct Case {
    int16_t gold;
    uint16_t first, second;
    uint16_t picture;
  };
  const Case cases[] = {
      {0, 5, 0, 153},    // arrows alone
      {10, 5, 0, 163},   // with gold
      {-10, 5, 0, 163},  // with buried gold
      {0, 5, 6, 163},    // two items
      {0, 7, 0, 163},    // a free record's class is no class with a picture
  };
  for (const Case& c : cases) {
    GroundPileRecord pile{};
    pile.gold = c.gold;
    pile.items[0] = c.first;
    pile.items[1] = c.second;
    EXPECT_EQ(get_pile_image(pile), c.picture) << c.gold << " " << c.first << " " << c.second;
  }
}

TEST_F(PileImage, ItemNumbersPastTheTableReadAsNone) {
  // 8192 + 5 must read as no item, not past the table.
  GroundPileRecord pile{};
  pile.items[0] = 8192 + 5;
  EXPECT_EQ(get_pile_image(pile), 163);
  EXPECT_EQ(checked_item_number(8191), 8191);
  EXPECT_EQ(checked_item_number(8192), 0);
  EXPECT_EQ(checked_item_number(0xFFFF), 0);
}

}  // namespace
}  // namespace orveld

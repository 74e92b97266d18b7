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

TEST_F(PileImage, ASingleItemShowsTheGroundPictureOfItsKind) {
  struct Case {
    uint8_t item_class;
    uint8_t kind;
    uint16_t picture;
  };
  const Case cases[] = {
      {ITEM_AXE, 3, 154},            // the axe lies as an axe
      {ITEM_BOW, 6, 155},
      {ITEM_BLADE, 0, 166},
      {ITEM_BODY_ARMOUR, 34, 158},
      {ITEM_HELMET, 41, 161},
      {ITEM_SHIELD, 37, 165},
      {ITEM_NECKLACE, 0, 162},       // jewel rows
      {ITEM_BRACELET, 3, 157},
      {ITEM_RING, 6, 164},
      {ITEM_ALCHEMY, 1, 160},        // a potion row
      {ITEM_SPECIAL, 50, 156},       // a special row
      {ITEM_CLASS_10, 50, 163},      // class 10 lies as a heap, whatever its row
      {13, 3, 163},                  // a class beyond the tables
      {0x80, 3, 163},
      {ITEM_AXE, 70, 163},           // a kind beyond its table, from the data
      {ITEM_RING, 9, 163},
      {ITEM_ALCHEMY, 255, 163},
      {ITEM_SPECIAL, 54, 163},
  };
  for (const Case& c : cases) {
    items[9] = fixtures::item_of(c.item_class, c.kind);
    GroundPileRecord pile{};
    pile.items[0] = 9;
    EXPECT_EQ(get_pile_image(pile), c.picture) << int(c.item_class) << " " << int(c.kind);
  }
}

TEST_F(PileImage, SeveralItemsOrNoneShowTheHeap) {
  items[9] = fixtures::item_of(ITEM_AXE, 3);
  GroundPileRecord pile{};
  pile.items[0] = 9;
  pile.items[1] = 9;
  EXPECT_EQ(get_pile_image(pile), 163);
  // With no item the first slot names record 0, which is never handed out.
  EXPECT_EQ(get_pile_image(GroundPileRecord{}), 163);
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

TEST_F(PileImage, FindPileAtSearchesOnlyTheVisiblePilesInUse) {
  ground_piles[0].row = 10, ground_piles[0].col = 20;
  ground_piles[1].row = 11, ground_piles[1].col = 20;
  ground_piles[2].row = 12, ground_piles[2].col = 20;  // beyond pile_count: forgotten
  pile_count = 2;
  EXPECT_EQ(find_pile_at(11, 20), &ground_piles[1]);
  EXPECT_EQ(find_pile_at(10, 20), &ground_piles[0]);
  EXPECT_EQ(find_pile_at(12, 20), nullptr);
  EXPECT_EQ(find_pile_at(10, 21), nullptr);
}

}  // namespace
}  // namespace orveld

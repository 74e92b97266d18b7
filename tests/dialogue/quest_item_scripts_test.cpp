// The hero's quest items in the dialogue functions: found by kind in the
// backpack, taken and freed, and given into the backpack or, with the
// backpack full, onto the hero's cell; an item that finds no place is
// freed again. The item census holds after each.

#include <gtest/gtest.h>

#include "dialogue/quest_items.h"
#include "economy/economy_tables.h"
#include "economy/ground_piles.h"
#include "fixtures/item_census.h"
#include "script_fixture.h"
#include "world/cell_grid.h"

namespace orveld::test {
namespace {

constexpr uint8_t kKey = 7;

class QuestItemScripts : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    characters[hero].row = 20;
    characters[hero].col = 20;
  }
};

TEST_F(QuestItemScripts, TheFirstSpecialItemOfTheKindIsFoundInSlotOrder) {
  give_hero(ITEM_ALCHEMY, kKey);  // the same kind number in another class
  give_hero(ITEM_SPECIAL, kKey + 1);
  give_hero(ITEM_SPECIAL, kKey);
  give_hero(ITEM_SPECIAL, kKey);
  EXPECT_EQ(find_hero_quest_item(kKey + 1), 3);
  EXPECT_EQ(find_hero_quest_item(kKey + 2), 2);
  EXPECT_EQ(find_hero_quest_item(kKey), 0);
}

TEST_F(QuestItemScripts, ATakenItemIsFreedAndTheBackpackClosesUp) {
  const uint16_t first = give_hero(ITEM_SPECIAL, kKey);
  give_hero(ITEM_SPECIAL, kKey);
  fill_backpack();
  EXPECT_EQ(script_take_quest_item(kKey + 1), 1);
  EXPECT_TRUE(is_item_free(items[first]));
  EXPECT_EQ(backpack_kinds().front(), kKey);  // the second key moved up
  EXPECT_EQ(characters[hero].backpack[kBackpackSlots - 1], 0);
  EXPECT_EQ(fixtures::item_census_faults(), "");
  EXPECT_EQ(script_take_quest_item(kKey + 2), 0);
}

TEST_F(QuestItemScripts, AGivenItemGoesToTheFrontOfTheBackpack) {
  give_hero(ITEM_ALCHEMY, 1);
  EXPECT_EQ(script_give_quest_item(kKey + 1), 1);
  EXPECT_EQ(backpack_kinds(), (std::vector<int32_t>{kKey, 1}));
  EXPECT_EQ(items[characters[hero].backpack[0]].item_class, ITEM_SPECIAL);
  EXPECT_EQ(fixtures::item_census_faults(), "");
}

TEST_F(QuestItemScripts, WithTheBackpackFullTheItemIsPutOnTheHerosCell) {
  fill_backpack();
  EXPECT_EQ(script_give_quest_item(kKey + 1), 1);
  const GroundPileRecord* pile = find_pile_at(20, 20);
  ASSERT_NE(pile, nullptr);
  EXPECT_EQ(items[pile->items[0]].item_class, ITEM_SPECIAL);
  EXPECT_EQ(items[pile->items[0]].kind, kKey);
  EXPECT_EQ(fixtures::item_census_faults(), "");
}

// An item that can be put nowhere is freed again and the gift fails, so
// that no record stays in use with nobody holding it.
TEST_F(QuestItemScripts, AnItemWithNoPlaceIsFreedAndTheGiftFails) {
  fill_backpack();
  for (int32_t n = 0; n < kPileItemSlots; ++n) drop_item_at(20, 20, new_item(ITEM_ALCHEMY, 5));
  const int32_t free_before = free_items();
  EXPECT_EQ(script_give_quest_item(kKey + 1), 0);
  EXPECT_EQ(free_items(), free_before);
  EXPECT_EQ(fixtures::item_census_faults(), "");

  // A full table of piles refuses the item too.
  for (int32_t n = pile_count; n < kGroundPileCount; ++n) ASSERT_NE(append_pile(100 + n / 100, n % 100), nullptr);
  characters[hero].row = 150;
  characters[hero].col = 50;
  EXPECT_EQ(script_give_quest_item(kKey + 1), 0);
  EXPECT_EQ(free_items(), free_before);
}

TEST_F(QuestItemScripts, WithNoFreeItemRecordNothingIsGiven) {
  fill_item_table();
  EXPECT_EQ(script_give_quest_item(kKey + 1), 0);
  EXPECT_TRUE(backpack_kinds().empty());
}

}  // namespace
}  // namespace orveld::test

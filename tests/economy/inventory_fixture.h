#pragma once
// One party member with free item records around it, for tests that move
// items between its lists; the census checks that no item is lost or held
// twice.

#include <gtest/gtest.h>

#include <initializer_list>

#include "economy/economy_tables.h"
#include "economy/item_fixtures.h"
#include "fixtures/item_census.h"
#include "fixtures/records.h"
#include "test_support.h"
#include "world/world_tables.h"

namespace orveld::test {

class InventoryTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    for (ItemRecord& item : items) item.item_class = ITEM_FREE;
    groups[0].first_member = 0;
    groups[0].member_count = 1;
    characters[0] = fixtures::make_character({.agility = 20, .strength = 25, .endurance = 30});
  }

  CharacterRecord& c() { return characters[0]; }

  /// Stores a new item record as `number` and puts it into backpack slot
  /// `slot`; returns the number.
  uint16_t in_backpack(int slot, uint16_t number, const ItemRecord& item) {
    c().backpack[slot] = store_item(number, item);
    return number;
  }

  void expect_census(std::initializer_list<uint16_t> hand = {}) {
    EXPECT_EQ(fixtures::item_census_faults(hand), "");
  }
};

}  // namespace orveld::test

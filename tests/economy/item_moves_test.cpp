// Taking an item out of a character's list into the hand, and putting it
// back.

#include "economy/item_moves.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "economy/equipping.h"
#include "economy/hand.h"
#include "economy/inventory_fixture.h"
#include "economy/items.h"

namespace orveld {
namespace {

using fixtures::item_of;

class ItemMovesTest : public test::InventoryTest {
 protected:
  /// A backpack of `n` alchemy items numbered 100 up.
  void fill_backpack(int n) {
    // Slot i holds item number 100 + i, so slots and numbers can be read off each other.
    for (int i = 0; i < n; ++i)
      in_backpack(i, static_cast<uint16_t>(100 + i), item_of(ITEM_ALCHEMY, 0));
  }
};

// Taking 103 out of slot 3 moves the later items down one slot and empties slot 9. The undo copy
// holds the nine remaining items followed by the taken one at index 9. held_item_source records
// the owner and held_item_source_len records the list.
TEST_F(ItemMovesTest, TakingBackpackSlotThreeOfTenLeavesNinePackedAndTheUndoCopy) {
  fill_backpack(10);
  take_item_from_list(0, LIST_BACKPACK, 103);
  EXPECT_EQ(held_item, 103);
  EXPECT_EQ(held_item_source, 0);
  EXPECT_EQ(held_item_source_len, LIST_BACKPACK);
  const uint16_t packed[] = {100, 101, 102, 104, 105, 106, 107, 108, 109};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(c().backpack[i], packed[i]) << i;
    EXPECT_EQ(undo_backpack[i], packed[i]) << i;
  }
  EXPECT_EQ(c().backpack[9], 0);
  EXPECT_EQ(undo_backpack[9], 103);
  EXPECT_EQ(undo_backpack[10], 0);
  expect_census({103});
}

// With nothing left behind, the taken item sits right after the remaining items, at undo index 0.
TEST_F(ItemMovesTest, TheOnlyBackpackItemHasUndoSlotZero) {
  fill_backpack(1);
  take_item_from_list(0, LIST_BACKPACK, 100);
  EXPECT_EQ(c().backpack[0], 0);
  EXPECT_EQ(undo_backpack[0], 100);
}

// A returned backpack item goes into slot 0, and the items before its old slot move up by one: 100
// to 104 end in slots 1 to 5, while 106 to 109 stay in slots 6 to 9.
TEST_F(ItemMovesTest, ABackpackItemComesBackToTheFront) {
  fill_backpack(10);
  take_item_from_list(0, LIST_BACKPACK, 105);
  EXPECT_EQ(return_item_to_list(), 1);
  EXPECT_EQ(c().backpack[0], 105);
  EXPECT_EQ(c().backpack[1], 100);
  EXPECT_EQ(c().backpack[5], 104);
  EXPECT_EQ(c().backpack[6], 106);
  EXPECT_EQ(c().backpack[9], 109);
  expect_census();
}

// Returning 101 puts it in front and moves 100, 102 and the newly arrived 50 up one slot, so the
// item that arrived meanwhile is kept.
TEST_F(ItemMovesTest, AnItemPickedUpWhileHoldingStaysWhenTheHeldOneReturns) {
  fill_backpack(3);
  take_item_from_list(0, LIST_BACKPACK, 101);
  in_backpack(2, 50, item_of(ITEM_RING, 6));  // arrives while the item is held
  EXPECT_EQ(return_item_to_list(), 1);
  const uint16_t expected[] = {101, 100, 102, 50, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(c().backpack[i], expected[i]) << i;
  expect_census();
}

TEST_F(ItemMovesTest, EquipmentJewelleryAndQuiverItemsGoBackToTheirSlots) {
  struct Case {
    const char* name;
    int32_t list;
    int slot;  // as wear_item numbers it
    ItemRecord item;
  };
  // The slot is numbered as wear_item counts it: equipment by item class, jewellery from
  // kFirstJewellerySlot, the quiver as kQuiverSlot.
  const Case cases[] = {
      {"equipment", LIST_EQUIPMENT, ITEM_HELMET, item_of(ITEM_HELMET, 41)},
      {"jewellery", LIST_JEWELLERY, kFirstJewellerySlot + 4, item_of(ITEM_RING, 6)},
      {"quiver", LIST_QUIVER, kQuiverSlot, item_of(ITEM_ARROWS, 30)},
  };
  for (const Case& k : cases) {
    // SetUp runs again each round, so the item records and the character's lists do not carry over
    // from the case before.
    SetUp();
    c().equipment[ITEM_AXE] = test::store_item(1, item_of(ITEM_AXE, 21));
    c().jewellery[0] = test::store_item(2, item_of(ITEM_NECKLACE, 0));
    test::store_item(9, k.item);
    ASSERT_EQ(wear_item(c(), k.slot, 9), 1) << k.name;
    // The character as worn is the state the return must restore exactly.
    const CharacterRecord worn = c();
    take_item_from_list(0, k.list, 9);
    for (const uint16_t n : carried_items(c())) EXPECT_NE(n, 9) << k.name;
    // The copies are the lists as they were before.
    for (int i = 0; i < kEquipmentSlots && k.list == LIST_EQUIPMENT; ++i) {
      EXPECT_EQ(undo_equipment[i], worn.equipment[i]) << k.name;
    }
    for (int i = 0; i < kJewellerySlots && k.list == LIST_JEWELLERY; ++i) {
      EXPECT_EQ(undo_accessories[i], worn.jewellery[i]) << k.name;
    }
    expect_census({9});
    // Afterwards the carried set must match the worn copy, with the item back in the list it came
    // from.
    EXPECT_EQ(return_item_to_list(), 1) << k.name;
    EXPECT_EQ(carried_items(c()), carried_items(worn)) << k.name;
    expect_census();
  }
}

// The equipment slot is refilled while item 1 is held, so return keeps item 2 in the slot and puts
// item 1 into backpack slot 0.
TEST_F(ItemMovesTest, ASlotFilledMeanwhileSendsTheItemToTheBackpack) {
  c().equipment[ITEM_AXE] = test::store_item(1, item_of(ITEM_AXE, 21));
  take_item_from_list(0, LIST_EQUIPMENT, 1);
  c().equipment[ITEM_AXE] = test::store_item(2, item_of(ITEM_AXE, 21));
  EXPECT_EQ(return_item_to_list(), 1);
  EXPECT_EQ(c().equipment[ITEM_AXE], 2);
  EXPECT_EQ(c().backpack[0], 1);
  expect_census();
}

// The quiver is refilled and every backpack slot is full. Return gives 0, the quiver keeps item 2,
// and the census still counts item 1 in the hand.
TEST_F(ItemMovesTest, WithNoRoomAnywhereTheItemStaysHeld) {
  c().quiver = test::store_item(1, item_of(ITEM_ARROWS, 30));
  take_item_from_list(0, LIST_QUIVER, 1);
  c().quiver = test::store_item(2, item_of(ITEM_ARROWS, 30));
  fill_backpack(kBackpackSlots);
  EXPECT_EQ(return_item_to_list(), 0);
  EXPECT_EQ(c().quiver, 2);
  expect_census({1});
}

// The equipment and jewellery copies are prefilled so that any write to them would show. Taking
// from the quiver leaves both untouched, and the backpack copy stays all zero.
TEST_F(ItemMovesTest, OnlyTheCopyOfTheListTakenFromIsWritten) {
  undo_equipment = {1, 2, 3, 4, 5, 6};
  undo_accessories = {7, 8, 9, 10, 11};
  c().quiver = test::store_item(1, item_of(ITEM_ARROWS, 30));
  take_item_from_list(0, LIST_QUIVER, 1);
  EXPECT_EQ(c().quiver, 0);
  EXPECT_EQ(undo_equipment, (std::array<uint16_t, kEquipmentSlots>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(undo_accessories, (std::array<uint16_t, kJewellerySlots>{7, 8, 9, 10, 11}));
  EXPECT_EQ(undo_backpack, (std::array<uint16_t, kBackpackSlots>{}));
  expect_census({1});
}

TEST_F(ItemMovesTest, AnOwnerOutsideTheTableIsNeverIndexed) {
  fill_backpack(2);
  // kNoCharacter and kCharacterCount lie just outside the character table. take_item_from_list
  // leaves the hand empty and the backpack untouched for either.
  for (const int32_t owner : {kNoCharacter, kCharacterCount}) {
    take_item_from_list(owner, LIST_BACKPACK, 100);
    EXPECT_EQ(held_item, 0) << owner;  // the hand is as it was
    EXPECT_EQ(c().backpack[0], 100) << owner;
    // A hand holding an item from such an owner is set up directly, since taking cannot produce
    // one. return_item_to_list must refuse it with 0.
    held_item = 100;
    held_item_source = owner;
    held_item_source_len = LIST_BACKPACK;
    EXPECT_EQ(return_item_to_list(), 0) << owner;
    held_item = 0;
  }
  expect_census();
}

// An owner who fell while its item was held takes nothing back, neither into
// the slot it came from nor into the backpack: the corpse's lists go with it.
TEST_F(ItemMovesTest, AFallenOwnerTakesNothingBack) {
  struct Fall {
    const char* name;
    uint8_t action;
    bool dead;
  };
  const Fall falls[] = {
      {"dying", ACTION_DIE, false},
      {"dying unarmed", ACTION_DIE_UNARMED, false},
      {"dead", ACTION_STAND, true},
  };
  for (const Fall& fall : falls) {
    // The character is rebuilt for each fall so the action or DEAD flag from the last round cannot
    // leak in.
    c() = fixtures::make_character({.agility = 20, .strength = 25, .endurance = 30});
    c().equipment[ITEM_AXE] = test::store_item(1, item_of(ITEM_AXE, 21));
    in_backpack(0, 2, item_of(ITEM_ALCHEMY, 0));
    for (const int32_t list : {LIST_EQUIPMENT, LIST_BACKPACK}) {
      const uint16_t item = list == LIST_EQUIPMENT ? 1 : 2;
      take_item_from_list(0, list, item);
      c().action = fall.action;
      if (fall.dead) c().kind = static_cast<uint8_t>(c().kind | DEAD);
      EXPECT_EQ(return_item_to_list(), 0) << fall.name << " " << list;
      const auto carried = carried_items(c());
      EXPECT_EQ(std::ranges::count(carried, item), 0) << fall.name << " " << list;
      EXPECT_EQ(held_item, item) << fall.name << " " << list;
      // With the action and the DEAD flag cleared, the same held item goes back with 1. That shows
      // the refusal came from the fall alone, and the next list starts with an empty hand.
      c().action = ACTION_STAND;
      c().kind = static_cast<uint8_t>(c().kind & ~DEAD);
      EXPECT_EQ(return_item_to_list(), 1) << fall.name << " " << list;
    }
  }
  expect_census();
}

// The slot checked is first + offset: first 1 with offset 4 reads index 5, which holds 40. The
// result is 1 only when that index is inside the list and holds an item other than hand_slot_item.
// First 27 reaches index 31, holding 42; first 28 and first -5 fall outside the list.
TEST(SlotHoldingOtherItemTest, TheSlotPastTheVisibleOnes) {
  std::array<uint16_t, kBackpackSlots> list{};
  list[5] = 40;
  list[6] = 41;
  list[31] = 42;
  struct Case {
    const char* name;
    int first, offset;
    uint16_t hand_slot_item;
    int result;
  };
  const Case cases[] = {
      {"an item", 1, 4, 0, 1},
      {"the hand slot's item", 1, 4, 40, 0},
      {"another item beside the hand slot's", 2, 4, 40, 1},
      {"an empty slot", 0, 4, 0, 0},
      {"the last slot", 27, 4, 0, 1},
      {"past the list", 28, 4, 0, 0},
      {"before the list", -5, 4, 0, 0},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(is_slot_holding_other_item(list, k.first, k.offset, k.hand_slot_item), k.result)
        << k.name;
  }
}

}  // namespace
}  // namespace orveld

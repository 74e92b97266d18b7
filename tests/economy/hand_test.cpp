// The hand's mode from the class of the item it takes.

#include "economy/hand.h"

#include <gtest/gtest.h>

#include "economy/economy_tables.h"
#include "economy/item_fixtures.h"
#include "test_support.h"

namespace orveld {
namespace {

using fixtures::item_of;

class HandTest : public test::GameTest {};

// Each class is paired with the mode it must give: axes and blades the weapon mode, bows and
// arrows the bow mode, body armour, helmets and shields the armour mode, alchemy the potion mode,
// and everything else the other-item mode, including the unnamed values 13 and 200.
TEST_F(HandTest, TheModeFollowsTheItemsClass) {
  struct Case {
    uint8_t item_class;
    int32_t mode;
  };
  const Case cases[] = {
      {ITEM_AXE, CURSOR_WEAPON},          {ITEM_BOW, CURSOR_BOW},
      {ITEM_BLADE, CURSOR_WEAPON},        {ITEM_BODY_ARMOUR, CURSOR_ARMOUR},
      {ITEM_HELMET, CURSOR_ARMOUR},       {ITEM_SHIELD, CURSOR_ARMOUR},
      {ITEM_NECKLACE, CURSOR_OTHER_ITEM}, {ITEM_BRACELET, CURSOR_OTHER_ITEM},
      {ITEM_RING, CURSOR_OTHER_ITEM},     {ITEM_ALCHEMY, CURSOR_POTION},
      {ITEM_CLASS_10, CURSOR_OTHER_ITEM}, {ITEM_SPECIAL, CURSOR_OTHER_ITEM},
      {ITEM_ARROWS, CURSOR_BOW},          {13, CURSOR_OTHER_ITEM},
      {200, CURSOR_OTHER_ITEM},
  };
  for (const Case& k : cases) {
    // The mode is reset before each case so that a mode left over from the case before cannot make
    // the check pass.
    cursor_mode = CURSOR_NORMAL;
    // Record 7 is rewritten each round, and only its class varies.
    items[7] = item_of(k.item_class, 0);
    set_cursor_mode_for_item(7);
    EXPECT_EQ(cursor_mode, k.mode) << int(k.item_class);
  }
}

// kItemCount is one past the last record. The weapon mode can only come from record 0's axe, so a
// number past the table is looked up as record 0 rather than read beyond the table.
TEST_F(HandTest, AnItemNumberPastTheTableIsReadAsNoItem) {
  items[0] = item_of(ITEM_AXE, 0);  // what the number is read as
  set_cursor_mode_for_item(kItemCount);
  EXPECT_EQ(cursor_mode, CURSOR_WEAPON);
}

// Only CURSOR_PICK_UP is turned into CURSOR_NORMAL, and other modes stay as they were. held_item
// stays 9 in every round, yet hand_holds_item is true only in the potion mode, so it follows the
// mode and not held_item alone.
TEST_F(HandTest, TheShovelModeBecomesAnEmptyHandAndNothingElseChanges) {
  for (const int32_t mode :
       {int32_t{CURSOR_PICK_UP}, int32_t{CURSOR_NORMAL}, int32_t{CURSOR_POTION}}) {
    cursor_mode = mode;
    held_item = 9;
    leave_shovel_mode();
    EXPECT_EQ(cursor_mode, mode == CURSOR_PICK_UP ? CURSOR_NORMAL : mode) << mode;
    EXPECT_EQ(held_item, 9) << mode;
    EXPECT_EQ(hand_holds_item(), mode == CURSOR_POTION) << mode;
  }
}

}  // namespace
}  // namespace orveld

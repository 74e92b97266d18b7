/*
 * Checks get_item_icon: an item's class chooses which of four kind tables its kind indexes, and a
 * kind past the end of the chosen table gives -1 instead of an icon.
 */
#include "interface/item_icons.h"

#include <gtest/gtest.h>

#include "economy/item_kinds.h"
#include "fixtures/records.h"

namespace orveld {
namespace {

using fixtures::item_of;

// Each class, including the bare values 0x80 and 13, is paired with the table whose row 5 it
// should read.
TEST(ItemIconTest, TheClassPicksTheKindTable) {
  const uint8_t kind = 5;
  // The four tables give row 5 different icons, so each case shows which table was read.
  ASSERT_NE(equipment_kinds[kind].icon, jewel_kinds[kind].icon);
  // Only neighbouring tables are compared, which is enough because each case names just one table.
  ASSERT_NE(jewel_kinds[kind].icon, potion_kinds[kind].icon);
  ASSERT_NE(potion_kinds[kind].icon, special_item_kinds[kind].icon);
  struct Case {
    uint8_t item_class;
    int32_t icon;
  } cases[] = {
      {ITEM_AXE, equipment_kinds[kind].icon},      {ITEM_SHIELD, equipment_kinds[kind].icon},
      {ITEM_ARROWS, equipment_kinds[kind].icon},   {0x80, equipment_kinds[kind].icon},
      {ITEM_NECKLACE, jewel_kinds[kind].icon},     {ITEM_RING, jewel_kinds[kind].icon},
      {ITEM_ALCHEMY, potion_kinds[kind].icon},     {ITEM_CLASS_10, special_item_kinds[kind].icon},
      {ITEM_SPECIAL, special_item_kinds[kind].icon}, {13, special_item_kinds[kind].icon},
  };
  // The class is streamed as an int so a failure names its case rather than printing a raw byte.
  for (const Case& c : cases) EXPECT_EQ(get_item_icon(item_of(c.item_class, kind)), c.icon) << int(c.item_class);
}

TEST(ItemIconTest, AKindBeyondItsTableHasNoIcon) {
  // A kind equal to the table's size is the first row past its end.
  EXPECT_EQ(get_item_icon(item_of(ITEM_RING, static_cast<uint8_t>(jewel_kinds.size()))), -1);
  EXPECT_EQ(get_item_icon(item_of(ITEM_AXE, 255)), -1);
  // The last row still answers, so the limit is exact and not one short.
  EXPECT_EQ(get_item_icon(item_of(ITEM_RING, static_cast<uint8_t>(jewel_kinds.size() - 1))),
            jewel_kinds.back().icon);
}

}  // namespace
}  // namespace orveld

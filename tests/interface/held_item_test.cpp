// The held item going back where it came from, and into a backpack.

#include "interface/held_item.h"

#include <gtest/gtest.h>

#include "economy/carrying.h"
#include "economy/ground_piles.h"
#include "interface/hand_fixture.h"
#include "world/selection.h"
#include "interface/queued_panels.h"

namespace orveld {
namespace {

using fixtures::item_of;
using test::message_line;

constexpr uint8_t kKnife = 18;        // blade, 200 g, strength 3
constexpr uint8_t kFlintArrows = 30;  // 30 g an arrow

class HeldItemTest : public test::HandTest {};

TEST_F(HeldItemTest, AnItemTakenFromTheBackpackComesBackToTheFirstSlot) {
  fill_backpack(5);
  strip_character = 1;
  // Character 0's backpack slot 3 is taken into the hand.
  hold(0, LIST_BACKPACK, 203);
  return_held_item(1);
  EXPECT_EQ(cursor_mode, CURSOR_NORMAL);
  // 203 returns to the front: 200 to 202 move up one slot, and 204 keeps slot 4 because the gap at
  // slot 3 is filled.
  const uint16_t expected[] = {203, 200, 201, 202, 204, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(c().backpack[i], expected[i]) << i;
  // No logged call means no sound was played for the return.
  EXPECT_TRUE(calls().empty());
  // With redraw asked for and the character panel open, the sheet is queued and the strip is
  // drawn.
  EXPECT_EQ(test::queued_panels(), test::Panels{"sheet"});
  EXPECT_TRUE(strip_drawn());
  expect_census();
}

TEST_F(HeldItemTest, ItemsThatArrivedWhileItWasHeldStay) {
  // The backpack's undo copy is stale once a pile is picked up: the item is
  // put in front of what the backpack holds now.
  fill_backpack(3);
  hold(0, LIST_BACKPACK, 201);
  // Item 50 arrives while 201 is held. The return works from the backpack as it is now, so 50
  // keeps its place behind the others.
  in_backpack(2, 50, item_of(ITEM_RING, 6));
  return_held_item(0);
  const uint16_t expected[] = {201, 200, 202, 50, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(c().backpack[i], expected[i]) << i;
  EXPECT_TRUE(calls().empty());  // no redraw asked for
  expect_census();
}

TEST_F(HeldItemTest, AnEquipmentItemGoesBackToItsSlotOrWhenFilledToTheBackpack) {
  c().equipment[ITEM_BLADE] = test::store_item(1, item_of(ITEM_BLADE, kKnife));
  hold(0, LIST_EQUIPMENT, 1);
  // Holding a blade sets the weapon cursor.
  EXPECT_EQ(cursor_mode, CURSOR_WEAPON);
  return_held_item(1);
  EXPECT_EQ(c().equipment[ITEM_BLADE], 1);
  expect_census();

  hold(0, LIST_EQUIPMENT, 1);
  // The blade slot is refilled while item 1 is held, so item 1 cannot go back there and lands in
  // backpack slot 0.
  c().equipment[ITEM_BLADE] = test::store_item(2, item_of(ITEM_BLADE, kKnife));
  return_held_item(1);
  EXPECT_EQ(c().equipment[ITEM_BLADE], 2);
  EXPECT_EQ(c().backpack[0], 1);
  expect_census();
}

// The owner's lists filled up while the item was held: it is put down at
// the owner's feet rather than push another item out, and stays in the hand
// only while the pile there is full.
TEST_F(HeldItemTest, WithNoRoomLeftTheItemGoesToItsOwnersFeet) {
  c().row = 20;
  c().col = 10;
  c().quiver = test::store_item(1, item_of(ITEM_ARROWS, kFlintArrows));
  hold(0, LIST_QUIVER, 1);
  c().quiver = test::store_item(2, item_of(ITEM_ARROWS, kFlintArrows));
  fill_backpack(kBackpackSlots);
  // The quiver is refilled, the backpack is full, and the pile at (20, 10) is full, so nothing can
  // take item 1.
  for (int i = 0; i < kPileItemSlots; ++i)
    drop_item_at(20, 10, test::store_item(static_cast<uint16_t>(300 + i), item_of(ITEM_RING, 6)));
  clear_record();
  // Item 1 stays in the hand with the bow cursor, and the census counts it as held.
  return_held_item(1);
  EXPECT_EQ(cursor_mode, CURSOR_BOW);
  EXPECT_EQ(held_item, 1);
  EXPECT_TRUE(calls().empty());
  expect_census({1});

  // At column 12 there is no pile yet, so a new one is made with item 1 alone in it, and the sheet
  // is redrawn.
  c().col = 12;
  return_held_item(1);
  EXPECT_EQ(cursor_mode, CURSOR_NORMAL);
  const GroundPileRecord* pile = find_pile_at(20, 12);
  ASSERT_NE(pile, nullptr);
  EXPECT_EQ(pile->items[0], 1);
  EXPECT_EQ(pile->items[1], 0);
  EXPECT_EQ(test::queued_panels(), test::Panels{"sheet"});
  expect_census();
}

TEST_F(HeldItemTest, AnEmptyHandChangesNothingEvenWithTheRedrawFlag) {
  // What a finished move left behind: the hand is empty, its records stale.
  fill_backpack(3);
  hold(0, LIST_BACKPACK, 201);
  // Putting the item into the backpack empties the hand, but the records still describe that move.
  ASSERT_EQ(put_held_item_into_backpack(0), 1);
  clear_record();
  const CharacterRecord before = c();
  // The return ignores those records even with redraw 1: the carried items, the call log and the
  // panels stay as they were.
  return_held_item(1);
  EXPECT_EQ(cursor_mode, CURSOR_NORMAL);
  EXPECT_EQ(carried_items(c()), carried_items(before));
  EXPECT_TRUE(calls().empty());
  expect_census();
}

TEST_F(HeldItemTest, TheShovelModeOnlyEmptiesTheHand) {
  fill_backpack(3);
  hold(0, LIST_BACKPACK, 201);
  ASSERT_EQ(put_held_item_into_backpack(0), 1);
  // Only the cursor is reset; the carried items are left as they are.
  cursor_mode = CURSOR_PICK_UP;  // the shovel was used: the records describe the move above
  clear_record();
  const CharacterRecord before = c();
  return_held_item(1);
  EXPECT_EQ(cursor_mode, CURSOR_NORMAL);
  EXPECT_EQ(carried_items(c()), carried_items(before));
  EXPECT_TRUE(calls().empty());
  expect_census();
}

TEST_F(HeldItemTest, TheRedrawFollowsTheSheetAndTheStrip) {
  struct Case {
    const char* name;
    int32_t panel;
    int32_t strip;
    int32_t redraw;
    test::Panels drawn;
  };
  const Case cases[] = {
      {"sheet and strip", PANEL_CHARACTER, 1, 1, {"sheet"}},
      {"a strip under the journal", PANEL_JOURNAL, 3, 1, {}},
      {"nothing shown", PANEL_NONE, 0, 1, {}},
      {"no redraw asked for", PANEL_CHARACTER, 1, 0, {}},
  };
  fill_backpack(2);
  for (const Case& k : cases) {
    open_panel = k.panel;
    strip_character = k.strip;
    // Each case holds 201 again, because the previous case's return has put it back in slot 0.
    hold(0, LIST_BACKPACK, 201);
    clear_record();
    return_held_item(k.redraw);
    EXPECT_TRUE(calls().empty()) << k.name;
    // The sheet is queued only when the character panel is open and redraw is asked for; a strip
    // under the journal or nothing shown queues nothing.
    EXPECT_EQ(test::queued_panels(), k.drawn) << k.name;
    EXPECT_EQ(c().backpack[0], 201) << k.name;
  }
  expect_census();
}

class PutIntoBackpackTest : public test::HandTest {
 protected:
  // Character 0 holds its knife (200 g) and carries `arrows` flint arrows.
  void hold_knife_with_arrows(int32_t arrows) {
    c().equipment[ITEM_BLADE] = test::store_item(1, item_of(ITEM_BLADE, kKnife));
    c().quiver = test::store_item(2, item_of(ITEM_ARROWS, kFlintArrows));
    items[2].count = arrows;
    hold(0, LIST_EQUIPMENT, 1);
  }
};

TEST_F(PutIntoBackpackTest, ALoadOfExactlyTheLimitIsTaken) {
  hold_knife_with_arrows(660);  // 19800 g + 200 g = the limit of endurance 30
  // Endurance 30 gives 20000 g: 660 arrows x 30 g plus the 200 g knife reaches it exactly.
  ASSERT_EQ(carry_limit(c()), 20000);
  strip_character = 1;
  // A load equal to the limit is accepted: the knife moves from its slot to backpack slot 0.
  EXPECT_EQ(put_held_item_into_backpack(0), 1);
  EXPECT_EQ(cursor_mode, CURSOR_NORMAL);
  EXPECT_EQ(c().backpack[0], 1);
  EXPECT_EQ(c().equipment[ITEM_BLADE], 0);
  EXPECT_EQ(compute_carried_weight(c()), 20000);
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(test::queued_panels(), test::Panels{"sheet"});
  EXPECT_TRUE(strip_drawn());
  expect_census();
}

TEST_F(PutIntoBackpackTest, OneArrowMoreIsTooHeavyAndTheItemGoesBack) {
  // The item tables weigh in tens of grams: one arrow is the least step.
  hold_knife_with_arrows(661);
  // 661 arrows weigh 19830 g, plus 200 g makes 20030 g, past the limit. The call returns 0, the
  // knife goes back to its slot and the bar shows the weight message.
  EXPECT_EQ(put_held_item_into_backpack(0), 0);
  EXPECT_EQ(cursor_mode, CURSOR_NORMAL);
  EXPECT_EQ(c().equipment[ITEM_BLADE], 1);
  EXPECT_EQ(c().backpack[0], 0);
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(test::queued_panels(), test::Panels{"sheet"});
  EXPECT_EQ(shown_message(), "Превышен вес");
  expect_census();
}

TEST_F(PutIntoBackpackTest, AFullBackpackRefusesWithItsMessage) {
  groups[0].member_count = 2;
  characters[1] = fixtures::make_character({.endurance = 30});
  // Every backpack slot of character 1 is filled, so the take is refused, and the knife returns to
  // character 0's blade slot.
  for (int i = 0; i < kBackpackSlots; ++i) {
    const uint16_t number = static_cast<uint16_t>(200 + i);
    characters[1].backpack[i] = test::store_item(number, item_of(ITEM_ALCHEMY, 0));
  }
  hold_knife_with_arrows(1);
  EXPECT_EQ(put_held_item_into_backpack(1), 0);
  EXPECT_EQ(c().equipment[ITEM_BLADE], 1);
  EXPECT_EQ(characters[1].backpack[0], 200);
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(test::queued_panels(), test::Panels{"sheet"});
  EXPECT_EQ(shown_message(), "Мешок у тебя не резиновый!");
  expect_census();
}

TEST_F(PutIntoBackpackTest, AnotherMembersBackpackTakesIt) {
  groups[0].member_count = 2;
  characters[1] = fixtures::make_character({.endurance = 30});
  characters[1].backpack[0] = test::store_item(5, item_of(ITEM_RING, 6));
  hold_knife_with_arrows(1);
  // The knife goes in front of character 1's ring, which moves to slot 1.
  EXPECT_EQ(put_held_item_into_backpack(1), 1);
  EXPECT_EQ(characters[1].backpack[0], 1);
  EXPECT_EQ(characters[1].backpack[1], 5);
  expect_census();
}

TEST_F(PutIntoBackpackTest, NothingHeldGivesNothing) {
  hold_knife_with_arrows(1);
  ASSERT_EQ(put_held_item_into_backpack(0), 1);  // the records now describe this move
  for (const int32_t mode : {int32_t{CURSOR_NORMAL}, int32_t{CURSOR_PICK_UP}}) {
    clear_record();
    cursor_mode = mode;
    // With the hand empty, normal and pick-up modes both give 0 and reset the cursor, and item 1
    // is not stored twice.
    EXPECT_EQ(put_held_item_into_backpack(0), 0) << mode;
    EXPECT_EQ(cursor_mode, CURSOR_NORMAL) << mode;
    EXPECT_EQ(c().backpack[0], 1) << mode;
    EXPECT_EQ(c().backpack[1], 0) << mode;  // not taken twice
    EXPECT_TRUE(calls().empty()) << mode;
  }
  expect_census();
}

TEST_F(PutIntoBackpackTest, ACharacterOutsideTheTableSendsTheItemBack) {
  hold_knife_with_arrows(1);
  for (const int32_t taker : {kNoCharacter, kCharacterCount}) {
    // kNoCharacter and kCharacterCount both give 0 and send the knife back to its slot. It is then
    // held again for the next taker.
    EXPECT_EQ(put_held_item_into_backpack(taker), 0) << taker;
    EXPECT_EQ(c().equipment[ITEM_BLADE], 1) << taker;
    expect_census();
    hold(0, LIST_EQUIPMENT, 1);
  }
}

}  // namespace
}  // namespace orveld

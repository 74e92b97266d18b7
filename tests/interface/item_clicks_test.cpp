// Clicks on the character sheet's slots: taking and putting on equipment and
// jewels, the hand slot, and using a held item on a character.

#include "interface/item_clicks.h"

#include <gtest/gtest.h>

#include "economy/equipping.h"
#include "economy/ground_piles.h"
#include "interface/hand_fixture.h"
#include "interface/held_item.h"
#include "world/character_items.h"
#include "world/selection.h"
#include "interface/queued_panels.h"

namespace orveld {
namespace {

using fixtures::item_of;
using test::message_line;

// Each constant is only a kind number passed to item_of; the tests below depend on which kinds the
// slot rules accept or refuse.
constexpr uint8_t kKnife = 18;          // blade, strength 3
constexpr uint8_t kDagger = 9;          // blade, strength 21
constexpr uint8_t kSword = 2;           // blade, strength 83: refused
constexpr uint8_t kClub = 21;           // axe, endurance 10
constexpr uint8_t kShortBow = 6;        // agility 15
constexpr uint8_t kFlintArrows = 30;
constexpr uint8_t kLeatherArmour = 34;  // endurance 12
constexpr uint8_t kLeatherHelmet = 41;  // agility 19
constexpr uint8_t kSmallShield = 37;    // strength 23

const std::string kNotUsable = message_line("Предмет не доступен для использования");
const std::string kBackpackFull = message_line("Мешок у тебя не резиновый!");
using Log = std::vector<std::string>;

// The HandTest fixture supplies c(), hold, in_backpack, fill_backpack, the sound and call logs and
// expect_census, which every test here uses to check item moves.
class EquipmentClickTest : public test::HandTest {};

TEST_F(EquipmentClickTest, AnEmptyHandTakesTheSlotsItemWithItsSound) {
  struct Case {
    int32_t slot;
    ItemRecord item;
    int32_t mode;
    int32_t sound;
  };
  // Seven slots, each with the cursor and sound expected when its item is picked up: weapons, bows
  // and the quiver use SOUND_SLOT, and worn armour uses SOUND_EQUIP.
  const Case cases[] = {
      {ITEM_AXE, item_of(ITEM_AXE, kClub), CURSOR_WEAPON, SOUND_SLOT},
      {ITEM_BOW, item_of(ITEM_BOW, kShortBow), CURSOR_BOW, SOUND_SLOT},
      {ITEM_BLADE, item_of(ITEM_BLADE, kKnife), CURSOR_WEAPON, SOUND_SLOT},
      {ITEM_BODY_ARMOUR, item_of(ITEM_BODY_ARMOUR, kLeatherArmour), CURSOR_ARMOUR, SOUND_EQUIP},
      {ITEM_HELMET, item_of(ITEM_HELMET, kLeatherHelmet), CURSOR_ARMOUR, SOUND_EQUIP},
      {ITEM_SHIELD, item_of(ITEM_SHIELD, kSmallShield), CURSOR_ARMOUR, SOUND_EQUIP},
      {kQuiverSlot, item_of(ITEM_ARROWS, kFlintArrows), CURSOR_BOW, SOUND_SLOT},
  };
  // Every item is worn before any click, so each take happens with all slots filled and
  // undo_equipment can be checked against a full set.
  for (const Case& k : cases) {
    // Offsetting by the slot gives each case its own item number, so the seven stored records do
    // not overwrite one another.
    const uint16_t number = static_cast<uint16_t>(10 + k.slot);
    test::store_item(number, k.item);
    ASSERT_EQ(wear_item(c(), k.slot, number), 1) << k.slot;
  }
  for (const Case& k : cases) {
    const uint16_t number = static_cast<uint16_t>(10 + k.slot);
    // A copy is taken before the click because undo_equipment must match the equipment as it was,
    // including the item about to leave.
    const CharacterRecord before = c();
    clear_record();
    backend.headless_sound().clear_started();
    EXPECT_EQ(click_equipment_slot(k.slot), 1) << k.slot;
    EXPECT_EQ(cursor_mode, k.mode) << k.slot;
    EXPECT_EQ(held_item, number) << k.slot;
    EXPECT_EQ(held_item_source, 0) << k.slot;
    // The source length records which list the item left: LIST_QUIVER for the quiver and
    // LIST_EQUIPMENT for the others.
    EXPECT_EQ(held_item_source_len, k.slot == kQuiverSlot ? LIST_QUIVER : LIST_EQUIPMENT);
    if (k.slot == kQuiverSlot) {
      EXPECT_EQ(c().quiver, 0);
    } else {
      EXPECT_EQ(c().equipment[k.slot], 0) << k.slot;
      for (int i = 0; i < kEquipmentSlots; ++i) EXPECT_EQ(undo_equipment[i], before.equipment[i]);
    }
    EXPECT_EQ(heard(), std::vector<int32_t>{k.sound}) << k.slot;
    EXPECT_EQ(calls(), (Log{"sound.play"})) << k.slot;
    EXPECT_EQ(test::queued_panels(), test::Panels{"sheet"}) << k.slot;
  EXPECT_TRUE(strip_drawn()) << k.slot;
    // While the item is in the hand it is the only number outside the character's lists. After
    // return_held_item(0) puts it back, the census must balance with nothing held, ready for the
    // next case.
    expect_census({number});
    return_held_item(0);
    expect_census();
  }
}

// The knife is worn as item 1, and the backpack holds an ingredient (2) at index 0 and a dagger
// (3) at index 1. The dagger is held and clicked onto the blade slot.
TEST_F(EquipmentClickTest, AHeldItemGoesOnAndTheOldOneToTheFrontOfTheBackpack) {
  c().equipment[ITEM_BLADE] = test::store_item(1, item_of(ITEM_BLADE, kKnife));
  in_backpack(0, 2, item_of(ITEM_ALCHEMY, 0));
  in_backpack(1, 3, item_of(ITEM_BLADE, kDagger));
  hold(0, LIST_BACKPACK, 3);
  c().agility = 1;  // worked out again from the bases
  EXPECT_EQ(click_equipment_slot(ITEM_BLADE), 1);
  EXPECT_EQ(cursor_mode, CURSOR_NORMAL);
  EXPECT_EQ(c().equipment[ITEM_BLADE], 3);
  // The replaced knife goes in at index 0 and pushes the ingredient from 0 to 1. The dagger's old
  // entry is gone, so the backpack still holds two items.
  EXPECT_EQ(c().backpack[0], 1);
  EXPECT_EQ(c().backpack[1], 2);
  // A value of 20 rather than the 1 set above shows that the click rebuilt the stats.
  EXPECT_EQ(c().agility, 20);
  EXPECT_EQ(heard(), std::vector<int32_t>{SOUND_SLOT});
  expect_census();
}

// With no panel open, the click must still draw the strip. A shield sounds SOUND_EQUIP, like the
// armour in the first test.
TEST_F(EquipmentClickTest, ArmourSoundsItsOwnAndWithoutTheSheetOnlyTheStripIsDrawn) {
  open_panel = PANEL_NONE;
  in_backpack(0, 4, item_of(ITEM_SHIELD, kSmallShield));
  hold(0, LIST_BACKPACK, 4);
  EXPECT_EQ(click_equipment_slot(ITEM_SHIELD), 1);
  EXPECT_EQ(c().equipment[ITEM_SHIELD], 4);
  EXPECT_EQ(heard(), std::vector<int32_t>{SOUND_EQUIP});
  EXPECT_EQ(calls(), (Log{"sound.play"}));
  EXPECT_TRUE(strip_drawn());
  expect_census();
}

// The shield is held from index 3 behind the filler items 200 to 202. When it is refused, it
// returns to the front and not to its old index: the result is {4, 200, 201, 202, 0}.
TEST_F(EquipmentClickTest, AShieldOnTheHelmetSlotGoesBackAndNothingElseChanges) {
  fill_backpack(3);
  in_backpack(3, 4, item_of(ITEM_SHIELD, kSmallShield));
  hold(0, LIST_BACKPACK, 4);
  EXPECT_EQ(click_equipment_slot(ITEM_HELMET), 0);
  EXPECT_EQ(cursor_mode, CURSOR_NORMAL);
  EXPECT_EQ(c().equipment[ITEM_HELMET], 0);
  const uint16_t expected[] = {4, 200, 201, 202, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(c().backpack[i], expected[i]) << i;
  EXPECT_TRUE(heard().empty());
  EXPECT_EQ(calls(), (Log{}));  // no message
  EXPECT_EQ(test::queued_panels(), test::Panels{"sheet"});
  expect_census();
}

// The message reaches the bar without a logged call, so calls() stays empty while shown_message()
// holds the text.
TEST_F(EquipmentClickTest, AnUnusableItemIsRefusedWithTheMessage) {
  in_backpack(0, 4, item_of(ITEM_BLADE, kSword));
  hold(0, LIST_BACKPACK, 4);
  EXPECT_EQ(click_equipment_slot(ITEM_BLADE), 0);
  EXPECT_EQ(c().backpack[0], 4);
  EXPECT_EQ(c().equipment[ITEM_BLADE], 0);
  EXPECT_EQ(calls(), (Log{}));
  EXPECT_EQ(test::queued_panels(), test::Panels{"sheet"});
  EXPECT_EQ(shown_message(), "Предмет не доступен для использования");
  expect_census();
}

// A creature's kind is CREATURE combined with a letter. Blade and quiver are refused silently,
// while slot 17 takes the ring into jewellery[3], since slot 14 is jewellery[0].
TEST_F(EquipmentClickTest, ACreatureRefusesEquipmentAndTheQuiverButWearsAJewel) {
  c().kind = CREATURE | 'A';
  in_backpack(0, 4, item_of(ITEM_BLADE, kKnife));
  in_backpack(1, 5, item_of(ITEM_ARROWS, kFlintArrows));
  in_backpack(2, 6, item_of(ITEM_RING, 6));
  const std::pair<uint16_t, int32_t> refused[] = {{4, ITEM_BLADE}, {5, kQuiverSlot}};
  for (const auto& [item, slot] : refused) {
    // Each refused item is held from index 0 and must come back to index 0.
    hold(0, LIST_BACKPACK, item);
    clear_record();
    EXPECT_EQ(click_equipment_slot(slot), 0) << slot;
    EXPECT_EQ(c().backpack[0], item) << slot;
    EXPECT_EQ(calls(), (Log{})) << slot;  // no message
    EXPECT_EQ(test::queued_panels(), test::Panels{"sheet"}) << slot;
  }
  EXPECT_EQ(c().equipment[ITEM_BLADE], 0);
  EXPECT_EQ(c().quiver, 0);
  hold(0, LIST_BACKPACK, 6);
  EXPECT_EQ(click_accessory_slot(17), 1);
  EXPECT_EQ(c().jewellery[3], 6);
  expect_census();
}

TEST_F(EquipmentClickTest, IntoAFullBackpackTheClickIsRefusedAndNothingIsLost) {
  // Another member's shield, put on character 0 whose backpack is full.
  groups[0].member_count = 2;
  // Character 1 carries shield 4, and character 0, whose sheet is shown, wears shield 5 with every
  // backpack slot filled.
  characters[1] = fixtures::make_character({.agility = 20, .strength = 25, .endurance = 30});
  characters[1].backpack[0] = test::store_item(4, item_of(ITEM_SHIELD, kSmallShield));
  c().equipment[ITEM_SHIELD] = test::store_item(5, item_of(ITEM_SHIELD, kSmallShield));
  fill_backpack(kBackpackSlots);
  hold(1, LIST_BACKPACK, 4);
  // Putting shield 4 on would need somewhere to put shield 5, so the whole move is refused. Shield
  // 4 goes back to character 1's first backpack slot.
  EXPECT_EQ(click_equipment_slot(ITEM_SHIELD), 0);
  EXPECT_EQ(cursor_mode, CURSOR_NORMAL);
  EXPECT_EQ(c().equipment[ITEM_SHIELD], 5);
  EXPECT_EQ(characters[1].backpack[0], 4);
  EXPECT_TRUE(heard().empty());
  EXPECT_EQ(calls(), (Log{}));
  EXPECT_EQ(test::queued_panels(), test::Panels{"sheet"});
  EXPECT_EQ(shown_message(), "Мешок у тебя не резиновый!");
  expect_census();
}

// Clicking an empty slot with an empty hand still returns 1 and plays the slot's sound, but
// nothing is held.
TEST_F(EquipmentClickTest, AnEmptySlotGivesAnEmptyHandNothingToHold) {
  EXPECT_EQ(click_equipment_slot(ITEM_HELMET), 1);
  EXPECT_EQ(cursor_mode, CURSOR_NORMAL);
  EXPECT_EQ(held_item, 0);
  EXPECT_EQ(heard(), std::vector<int32_t>{SOUND_EQUIP});
  expect_census();
}

TEST_F(EquipmentClickTest, TheShovelModeIsAnEmptyHand) {
  // The hand's records still describe the knife's move to the backpack.
  c().equipment[ITEM_BLADE] = test::store_item(1, item_of(ITEM_BLADE, kKnife));
  // The knife is moved from equipment to the backpack, so the hand's source records are stale when
  // the later clicks happen.
  hold(0, LIST_EQUIPMENT, 1);
  ASSERT_EQ(put_held_item_into_backpack(0), 1);
  c().equipment[ITEM_AXE] = test::store_item(2, item_of(ITEM_AXE, kClub));
  cursor_mode = CURSOR_PICK_UP;
  // In CURSOR_PICK_UP mode the click on the now empty blade slot behaves like an empty hand. The
  // stale records must not pull the knife back out of backpack[0].
  EXPECT_EQ(click_equipment_slot(ITEM_BLADE), 1);  // an empty slot: nothing to take
  EXPECT_EQ(cursor_mode, CURSOR_NORMAL);
  EXPECT_EQ(c().backpack[0], 1);
  expect_census();
  cursor_mode = CURSOR_PICK_UP;
  // On a filled slot, pick-up mode takes the club just as an empty hand would, switching to
  // CURSOR_WEAPON.
  EXPECT_EQ(click_equipment_slot(ITEM_AXE), 1);
  EXPECT_EQ(cursor_mode, CURSOR_WEAPON);
  EXPECT_EQ(held_item, 2);
  EXPECT_EQ(c().equipment[ITEM_AXE], 0);
  EXPECT_EQ(c().backpack[0], 1);
  expect_census({2});
}

TEST_F(EquipmentClickTest, SlotsAndCharactersOutsideTheListsAreIgnored) {
  c().equipment[ITEM_AXE] = test::store_item(2, item_of(ITEM_AXE, kClub));
  // Slot 14 is an accessory slot and is refused here. Slot 13 is refused by both handlers.
  for (const int32_t slot : {-1, 6, 11, 13, 14}) EXPECT_EQ(click_equipment_slot(slot), 0) << slot;
  for (const int32_t slot : {12, 13, 19}) EXPECT_EQ(click_accessory_slot(slot), 0) << slot;
  // selected_character counts from 1 (2 shows characters[1] further down), so 0 and
  // kCharacterCount + 1 fall just outside the range, and -4 is far below it.
  for (const int32_t shown : {0, kCharacterCount + 1, -4}) {
    selected_character = shown;
    EXPECT_EQ(click_equipment_slot(ITEM_AXE), 0) << shown;
    EXPECT_EQ(click_accessory_slot(14), 0) << shown;
    EXPECT_EQ(undo_last_item_move(), 0) << shown;
  }
  // None of the refused calls may change the cursor, log a call or move an item.
  EXPECT_EQ(cursor_mode, CURSOR_NORMAL);
  EXPECT_TRUE(calls().empty());
  expect_census();
}

// Accessory slots are numbered from kFirstJewellerySlot (14), and jewellery[slot - 14] is the
// matching array entry.
class AccessoryClickTest : public test::HandTest {};

TEST_F(AccessoryClickTest, AWrongOrUnusableJewelGoesBackWithoutAMessage) {
  struct Case {
    const char* name;
    ItemRecord item;
    int32_t slot;
  };
  // A ring on a bracelet slot and a necklace on a ring slot are wrong-type cases. The third case
  // is refused only because of its magic property row.
  const Case cases[] = {
      {"a ring on a bracelet slot", item_of(ITEM_RING, 6), 15},
      {"a necklace on a ring slot", item_of(ITEM_NECKLACE, 0), 18},
      {"an unusable ring on a ring slot", item_of(ITEM_RING, 6, {.magic_property = 59}), 17},
  };
  fill_backpack(2);
  uint16_t number = 4;
  for (const Case& k : cases) {
    // insert_item_into_backpack puts each new item in front, so after it is refused it is expected
    // back at index 0, ahead of the earlier cases' items.
    insert_item_into_backpack(c(), test::store_item(number, k.item));
    hold(0, LIST_BACKPACK, number);
    clear_record();
    EXPECT_EQ(click_accessory_slot(k.slot), 0) << k.name;
    EXPECT_EQ(c().backpack[0], number) << k.name;
    EXPECT_EQ(c().jewellery[k.slot - kFirstJewellerySlot], 0) << k.name;
    EXPECT_EQ(calls(), (Log{})) << k.name;
    EXPECT_EQ(test::queued_panels(), test::Panels{"sheet"}) << k.name;
    ++number;
  }
  expect_census();
}

// Slot 14 holds necklace 3, and held necklace 4 replaces it. With no panel open, the sheet is
// still queued and the strip drawn.
TEST_F(AccessoryClickTest, ANecklaceGoesOnTheSheetIsDrawnAndTheOldOneGoesToTheBackpack) {
  open_panel = PANEL_NONE;
  c().jewellery[0] = test::store_item(3, item_of(ITEM_NECKLACE, 0));
  in_backpack(0, 4, item_of(ITEM_NECKLACE, 1));
  hold(0, LIST_BACKPACK, 4);
  EXPECT_EQ(click_accessory_slot(14), 1);
  EXPECT_EQ(c().jewellery[0], 4);
  EXPECT_EQ(c().backpack[0], 3);
  EXPECT_EQ(heard(), std::vector<int32_t>{SOUND_ACCESSORY_SLOT});
  EXPECT_EQ(calls(), (Log{"sound.play"}));
  EXPECT_EQ(test::queued_panels(), test::Panels{"sheet"});
  EXPECT_TRUE(strip_drawn());
  expect_census();
}

// The bracelet is in jewellery[1] and the ring in jewellery[4]. Clicking slot 18 takes the ring.
TEST_F(AccessoryClickTest, AnEmptyHandTakesTheJewelWithTheCopyOfTheJewellery) {
  c().jewellery[1] = test::store_item(3, item_of(ITEM_BRACELET, 3));
  c().jewellery[4] = test::store_item(4, item_of(ITEM_RING, 6));
  EXPECT_EQ(click_accessory_slot(18), 1);
  EXPECT_EQ(cursor_mode, CURSOR_OTHER_ITEM);
  EXPECT_EQ(held_item, 4);
  EXPECT_EQ(held_item_source_len, LIST_JEWELLERY);
  // undo_accessories keeps the jewellery as it was before the take, with the ring still at index
  // 4.
  EXPECT_EQ(undo_accessories, (std::array<uint16_t, kJewellerySlots>{0, 3, 0, 0, 4}));
  EXPECT_EQ(c().jewellery[4], 0);
  expect_census({4});
  // And back onto the other ring slot.
  EXPECT_EQ(click_accessory_slot(17), 1);
  EXPECT_EQ(c().jewellery[3], 4);
  expect_census();
}

class HandSlotTest : public test::HandTest {};

TEST_F(HandSlotTest, AHeldItemGoesBackAndLiesInTheHandSlotThenIsTakenAgain) {
  // The backpack is filled with 200 to 203, and 202 is held from the strip, leaving 200, 201, 203.
  fill_backpack(4);
  hold(0, LIST_BACKPACK, 202);
  // With an item in the hand, undo_last_item_move returns it to the front of the backpack and
  // marks it as lying in the hand slot.
  EXPECT_EQ(undo_last_item_move(), 1);
  EXPECT_EQ(cursor_mode, CURSOR_NORMAL);
  EXPECT_EQ(hand_slot_item, 202);
  EXPECT_EQ(c().backpack[0], 202);
  EXPECT_EQ(heard(), std::vector<int32_t>{SOUND_CLICK});
  EXPECT_EQ(calls(), (Log{"sound.play"}));
  EXPECT_EQ(test::queued_panels(), test::Panels{"sheet"});
  EXPECT_TRUE(strip_drawn());
  expect_census();

  // A second call with an empty hand takes 202 out again from the backpack that now holds it. This
  // leaves 200 at index 0 and sets the cursor from the item's kind.
  EXPECT_EQ(undo_last_item_move(), 1);
  EXPECT_EQ(cursor_mode, CURSOR_POTION);
  EXPECT_EQ(held_item, 202);
  EXPECT_EQ(held_item_source_len, LIST_BACKPACK);
  EXPECT_EQ(hand_slot_item, 0);
  EXPECT_EQ(c().backpack[0], 200);
  expect_census({202});
}

TEST_F(HandSlotTest, TheHandSlotsItemIsTakenFromTheListThatHoldsIt) {
  struct Case {
    const char* name;
    int32_t list;
    ItemRecord item;
    int32_t slot;  // as wear_item numbers it; -1 the backpack
  };
  const Case cases[] = {
      {"quiver", LIST_QUIVER, item_of(ITEM_ARROWS, kFlintArrows), kQuiverSlot},
      {"equipment", LIST_EQUIPMENT, item_of(ITEM_HELMET, kLeatherHelmet), ITEM_HELMET},
      {"jewellery", LIST_JEWELLERY, item_of(ITEM_RING, 6), 17},
      {"backpack", LIST_BACKPACK, item_of(ITEM_RING, 6), -1},
  };
  // Each case places item 9 in one list, points the hand slot at it, and checks that the take
  // reports that list in held_item_source_len.
  for (const Case& k : cases) {
    test::store_item(9, k.item);
    if (k.slot >= 0) {
      ASSERT_EQ(wear_item(c(), k.slot, 9), 1) << k.name;
    } else {
      c().backpack[0] = 9;
    }
    hand_slot_item = 9;
    EXPECT_EQ(undo_last_item_move(), 1) << k.name;
    EXPECT_EQ(held_item, 9) << k.name;
    EXPECT_EQ(held_item_source_len, k.list) << k.name;
    EXPECT_EQ(hand_slot_item, 0) << k.name;
    // After the take no carried list may still contain 9, so the item has been moved, not copied.
    for (const uint16_t n : carried_items(c())) EXPECT_NE(n, 9) << k.name;
    expect_census({9});
    return_held_item(0);
    expect_census();
    // The character and item record 9 are reset so the next case starts from a fresh character
    // with no copy of 9 left behind.
    characters[0] = fixtures::make_character({.agility = 20, .strength = 25, .endurance = 30});
    items[9] = item_of(ITEM_FREE, 0);
  }
}

TEST_F(HandSlotTest, NothingInTheHandSlotAndAnEmptyHandDoNothing) {
  // With nothing in either the hand slot or the hand, the call returns 0 in both modes, and
  // pick-up mode falls back to CURSOR_NORMAL.
  for (const int32_t mode : {int32_t{CURSOR_NORMAL}, int32_t{CURSOR_PICK_UP}}) {
    cursor_mode = mode;
    EXPECT_EQ(undo_last_item_move(), 0) << mode;
    EXPECT_EQ(cursor_mode, CURSOR_NORMAL) << mode;
  }
  EXPECT_TRUE(calls().empty());
}

TEST_F(HandSlotTest, AnItemThatLeftTheCharacterIsNeverTaken) {
  // Used up from the strip while it lay in the hand slot.
  hand_slot_item = 9;
  EXPECT_EQ(undo_last_item_move(), 1);
  EXPECT_EQ(cursor_mode, CURSOR_NORMAL);
  EXPECT_EQ(hand_slot_item, 0);
  expect_census();
}

TEST_F(HandSlotTest, AnItemMakesTheRoundOfTheListsAndNothingIsLostOrDoubled) {
  groups[0].member_count = 2;
  characters[1] = fixtures::make_character({.agility = 20, .strength = 25, .endurance = 30});
  fill_backpack(3);
  in_backpack(3, 4, item_of(ITEM_BLADE, kDagger));
  c().equipment[ITEM_BLADE] = test::store_item(5, item_of(ITEM_BLADE, kKnife));
  // Each step must report success and leave the census balanced for the given hand contents: empty
  // after a put, and the item's number while it is held.
  const auto step = [this](const char* what, int32_t result, std::initializer_list<uint16_t> hand) {
    EXPECT_EQ(result, 1) << what;
    expect_census(hand);
  };
  hold(0, LIST_BACKPACK, 4);  // from the strip
  expect_census({4});
  step("onto the blade slot", click_equipment_slot(ITEM_BLADE), {});
  EXPECT_EQ(c().backpack[0], 5);  // the knife it replaced
  step("off the blade slot", click_equipment_slot(ITEM_BLADE), {4});
  // Returning the dagger puts it back on the blade slot it just left, and the hand slot remembers
  // it there.
  step("into the hand slot", undo_last_item_move(), {});
  EXPECT_EQ(c().equipment[ITEM_BLADE], 4);  // back in its own slot, lying in the hand slot
  EXPECT_EQ(hand_slot_item, 4);
  step("out of the hand slot", undo_last_item_move(), {4});
  EXPECT_EQ(held_item_source_len, LIST_EQUIPMENT);
  step("to another member", put_held_item_into_backpack(1), {});
  EXPECT_EQ(characters[1].backpack[0], 4);
  // Clicks act on the sheet that selected_character shows, so character 1's slot is used from here
  // on.
  selected_character = 2;     // that member's sheet
  hold(1, LIST_BACKPACK, 4);  // off its strip
  expect_census({4});
  step("onto its blade slot", click_equipment_slot(ITEM_BLADE), {});
  EXPECT_EQ(characters[1].equipment[ITEM_BLADE], 4);
  // Character 0's backpack keeps the knife in front of the filler items. The dagger's visit to
  // character 1 left no trace in it.
  const uint16_t first_backpack[] = {5, 200, 201, 202, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(c().backpack[i], first_backpack[i]) << i;
}

class UseHeldItemTest : public test::HandTest {};

TEST_F(UseHeldItemTest, WhatCannotBeUsedGoesBackWithTheMessage) {
  struct Case {
    const char* name;
    ItemRecord item;
    const char* use;  // the rule tried, or none
  };
  // Every case has a null rule, so the expected log is empty. All five cases end with the same
  // message and with the item back in front.
  const Case cases[] = {
      {"an ingredient", item_of(ITEM_ALCHEMY, 0), nullptr},
      {"a potion past the table", item_of(ITEM_ALCHEMY, 14), nullptr},
      {"a special item without a use", item_of(ITEM_SPECIAL, 11), nullptr},
      {"a ring", item_of(ITEM_RING, 6), nullptr},
      {"a knife", item_of(ITEM_BLADE, kKnife), nullptr},
  };
  fill_backpack(2);
  uint16_t number = 4;
  for (const Case& k : cases) {
    insert_item_into_backpack(c(), test::store_item(number, k.item));
    hold(0, LIST_BACKPACK, number);
    clear_record();
    EXPECT_EQ(use_held_item_on(0), 0) << k.name;
    Log expected;
    if (k.use) expected.push_back(k.use);
    EXPECT_EQ(calls(), expected) << k.name;
    EXPECT_EQ(test::queued_panels(), test::Panels{"sheet"}) << k.name;
    EXPECT_EQ(shown_message(), "Предмет не доступен для использования") << k.name;
    EXPECT_EQ(cursor_mode, CURSOR_NORMAL) << k.name;
    EXPECT_EQ(c().backpack[0], number) << k.name;
    ++number;
  }
  expect_census();
}

// The drinker is healed and the empty jar goes back to its backpack.
TEST_F(UseHeldItemTest, ADrunkPotionLeavesItsJarWhereItCameFrom) {
  fill_backpack(2);
  ItemRecord balm = item_of(ITEM_ALCHEMY, 5);
  balm.potency = 2.5f;
  c().hit_points = 1000;
  insert_item_into_backpack(c(), test::store_item(4, balm));
  hold(0, LIST_BACKPACK, 4);
  clear_record();
  EXPECT_EQ(use_held_item_on(0), 1);
  EXPECT_EQ(c().hit_points, 1400);
  EXPECT_EQ(items[4].kind, 3) << "an empty jar";
  EXPECT_EQ(c().backpack[0], 4);
  EXPECT_EQ(cursor_mode, CURSOR_NORMAL);
  EXPECT_EQ(shown_message(), "");
  // Only the first sound is checked. It is the one started by the drink.
  EXPECT_EQ(heard().front(), 9) << "the drink is heard";
  expect_census();
}

// The owner falls while the hand holds its balm, which another member then
// drinks: the jar stays in the hand rather than entering the corpse's
// backpack, and let go it joins the owner's loot at its feet.
TEST_F(UseHeldItemTest, TheJarOfAFallenOwnersPotionStaysInTheHand) {
  // Character 0 owns the balm and is set to ACTION_DIE. Character 1, at row 7, column 9, drinks
  // it.
  ItemRecord balm = item_of(ITEM_ALCHEMY, 5);
  balm.potency = 2.5f;
  insert_item_into_backpack(c(), test::store_item(4, balm));
  characters[1] = fixtures::make_character({.row = 7, .col = 9, .endurance = 30});
  characters[1].hit_points = 1000;
  hold(0, LIST_BACKPACK, 4);
  c().action = ACTION_DIE;
  EXPECT_EQ(use_held_item_on(1), 1);
  const int16_t healed = characters[1].hit_points;
  EXPECT_EQ(healed, 1400);
  // The jar does not go into the dying owner's backpack, so that slot stays empty and the hand
  // keeps item 4.
  const uint16_t first = c().backpack[0];
  EXPECT_EQ(first, 0);
  EXPECT_EQ(held_item, 4);
  EXPECT_NE(cursor_mode, CURSOR_NORMAL);
  expect_census({4});
  // Letting the jar go drops it on the pile at the owner's row and column, as the first item
  // there.
  return_held_item(0);
  EXPECT_EQ(cursor_mode, CURSOR_NORMAL);
  const GroundPileRecord* feet = find_pile_at(c().row, c().col);
  ASSERT_NE(feet, nullptr);
  const uint16_t dropped = feet->items[0];
  EXPECT_EQ(dropped, 4);
  expect_census();
}

// A special item used on a member: the bar shows a book's message, the jump
// orb opens the travel map, and each use sounds its spell (the jump orb and
// the shovel theirs as well); what is left goes back to the backpack.
TEST_F(UseHeldItemTest, ASpecialItemTakesEffectWithItsMessageOrPanel) {
  struct Case {
    const char* name;
    uint8_t kind;
    const char* message;  // UTF-8, "" none
    test::Panels panels;
    bool used_up;
    size_t spells;  // sound 10 played
  };
  // used_up tells whether the item leaves the backpack after use, and spells is how many
  // SOUND_MAGIC starts are expected; the orb and shovel each play it twice.
  const Case cases[] = {
      {"the healer's book", 1, "Ты открыл для себя секреты древних целителей", {}, true, 1},
      {"the birch letter", 28, "Ты прочитал Берестяную Грамоту", {}, true, 1},
      {"the jump orb", 20, "", {"travel map"}, false, 2},
      {"the torch", 31, "", {}, false, 1},
      {"the shovel", 24, "", {}, false, 2},
  };
  for (const Case& k : cases) {
    // SetUp is run again for each case so every special item starts on a fresh fixture, in
    // backpack slot 0.
    SetUp();
    const uint16_t number = in_backpack(0, 4, item_of(ITEM_SPECIAL, k.kind));
    hold(0, LIST_BACKPACK, number);
    clear_record();
    const size_t heard_before = heard().size();  // the device keeps what every case started
    EXPECT_EQ(use_held_item_on(0), 1) << k.name;
    EXPECT_EQ(shown_message(), k.message) << k.name;
    EXPECT_EQ(test::queued_panels(), k.panels) << k.name;
    const std::vector<int32_t> heard_now = heard();
    // Only the sounds started by this use are compared, e.g. two SOUND_MAGIC entries for the jump
    // orb.
    EXPECT_EQ(std::vector<int32_t>(heard_now.begin() + static_cast<std::ptrdiff_t>(heard_before), heard_now.end()),
              std::vector<int32_t>(k.spells, SOUND_MAGIC))
        << k.name;
    EXPECT_EQ(cursor_mode, CURSOR_NORMAL) << k.name;
    // Used-up items leave backpack[0] empty. The others return to index 0, where in_backpack put
    // them.
    EXPECT_EQ(c().backpack[0], k.used_up ? 0 : number) << k.name;
    expect_census();
  }
}

}  // namespace
}  // namespace orveld

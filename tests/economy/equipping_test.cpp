// Equipping: a character putting on what it can use before a fight, and the
// rules behind the player's clicks on the equipment and jewellery slots.

#include "economy/equipping.h"

#include <gtest/gtest.h>

#include "economy/inventory_fixture.h"
#include "world/character_items.h"
#include "world/decision_budget.h"

namespace orveld {
namespace {

using fixtures::item_of;

// Kind numbers within their item class; each note gives the stat the kind needs, against the
// fixture character's stats.
constexpr uint8_t kKnife = 18;        // blade, strength 3
constexpr uint8_t kDagger = 9;        // blade, strength 21
constexpr uint8_t kSword = 2;         // blade, strength 83
constexpr uint8_t kClub = 21;         // axe, endurance 10
constexpr uint8_t kShortBow = 6;      // agility 15
constexpr uint8_t kFlintArrows = 30;  // no requirement
constexpr uint8_t kLeatherArmour = 34;
constexpr uint8_t kLeatherHelmet = 41;  // agility 19
constexpr uint8_t kSmallShield = 37;    // strength 23

class AutoEquipTest : public test::InventoryTest {};

TEST_F(AutoEquipTest, ABowAndArrowsAreBothPutOnAndTheCharacterShoots) {
  in_backpack(0, 7, item_of(ITEM_ARROWS, kFlintArrows));
  in_backpack(1, 8, item_of(ITEM_BOW, kShortBow));
  ai_searches_this_tick = 0;
  // The character has a bow and arrows, so it shoots (weapon_slot 1), and the call adds one search
  // to the tick's count.
  EXPECT_EQ(auto_equip_character(0), 0);
  EXPECT_EQ(c().quiver, 7);
  EXPECT_EQ(c().equipment[ITEM_BOW], 8);
  EXPECT_EQ(c().weapon_slot, 1);
  EXPECT_EQ(c().backpack[0], 0);  // both left the backpack
  EXPECT_EQ(ai_searches_this_tick, 1);
  expect_census();
}

TEST_F(AutoEquipTest, WithoutArrowsTheModeIsTheAxeOrTheBlade) {
  struct Case {
    const char* name;
    bool with_axe;
    uint8_t mode;
  };
  // SetUp() runs again for each case so the second starts from an empty character; mode 0 follows
  // a worn axe and mode 2 the blade.
  for (const Case& k : {Case{"with an axe", true, 0}, Case{"without", false, 2}}) {
    SetUp();
    in_backpack(0, 8, item_of(ITEM_BOW, kShortBow));
    if (k.with_axe) in_backpack(1, 9, item_of(ITEM_AXE, kClub));
    auto_equip_character(0);
    EXPECT_EQ(c().equipment[ITEM_BOW], 8) << k.name;
    EXPECT_EQ(c().weapon_slot, k.mode) << k.name;
    expect_census();
  }
}

TEST_F(AutoEquipTest, OfTwoUsableSwordsTheLowerSlotIsTakenAndAnUnusableOneSkipped) {
  // The sword's strength 83 is over the character's, so the dagger is the blade taken, and the
  // knife in slot 2 moves down into the dagger's slot 1.
  in_backpack(0, 5, item_of(ITEM_BLADE, kSword));   // strength 83: refused
  in_backpack(1, 6, item_of(ITEM_BLADE, kDagger));  // taken
  in_backpack(2, 7, item_of(ITEM_BLADE, kKnife));
  auto_equip_character(0);
  EXPECT_EQ(c().equipment[ITEM_BLADE], 6);
  EXPECT_EQ(c().backpack[0], 5);
  EXPECT_EQ(c().backpack[1], 7);
  EXPECT_EQ(c().backpack[2], 0);
  EXPECT_EQ(c().weapon_slot, 2);
  expect_census();
}

TEST_F(AutoEquipTest, FillsEveryEmptySlotAndKeepsWhatIsWorn) {
  // A worn blade is kept even though the dagger in the backpack is stronger; only empty slots are
  // filled, and the worn axe makes the mode 0.
  c().equipment[ITEM_BLADE] = test::store_item(3, item_of(ITEM_BLADE, kKnife));
  in_backpack(0, 4, item_of(ITEM_BLADE, kDagger));
  in_backpack(1, 5, item_of(ITEM_SHIELD, kSmallShield));
  in_backpack(2, 6, item_of(ITEM_HELMET, kLeatherHelmet));
  in_backpack(3, 7, item_of(ITEM_BODY_ARMOUR, kLeatherArmour));
  in_backpack(4, 8, item_of(ITEM_AXE, kClub));
  auto_equip_character(0);
  EXPECT_EQ(c().equipment[ITEM_AXE], 8);
  EXPECT_EQ(c().equipment[ITEM_BLADE], 3);
  EXPECT_EQ(c().equipment[ITEM_BODY_ARMOUR], 7);
  EXPECT_EQ(c().equipment[ITEM_HELMET], 6);
  EXPECT_EQ(c().equipment[ITEM_SHIELD], 5);
  EXPECT_EQ(c().backpack[0], 4);
  EXPECT_EQ(c().backpack[1], 0);
  EXPECT_EQ(c().weapon_slot, 0);
  expect_census();
}

TEST_F(AutoEquipTest, AFullQuiverKeepsItsArrowsAndTheBackpackKeepsTheOthers) {
  c().quiver = test::store_item(2, item_of(ITEM_ARROWS, kFlintArrows));
  in_backpack(0, 3, item_of(ITEM_ARROWS, kFlintArrows));
  auto_equip_character(0);
  // The quiver already holds arrows, so the backpack's arrows stay where they are.
  EXPECT_EQ(c().quiver, 2);
  EXPECT_EQ(c().backpack[0], 3);
  EXPECT_EQ(c().weapon_slot, 2);  // arrows but no bow
  expect_census();
}

TEST_F(AutoEquipTest, ItemNumbersPastTheTableAreNeverWorn) {
  c().backpack[0] = kItemCount;  // from a damaged file
  c().backpack[1] = test::store_item(9, item_of(ITEM_AXE, kClub));
  auto_equip_character(0);
  EXPECT_EQ(c().equipment[ITEM_AXE], 9);
  // The bad number is left in its slot untouched, and the axe's slot is emptied without the rest
  // moving down.
  EXPECT_EQ(c().backpack[0], kItemCount);
  EXPECT_EQ(c().backpack[1], 0);
}

class WearItemTest : public test::InventoryTest {};

TEST_F(WearItemTest, TheOldItemGoesToTheFrontOfTheBackpack) {
  c().equipment[ITEM_BLADE] = test::store_item(3, item_of(ITEM_BLADE, kKnife));
  in_backpack(0, 4, item_of(ITEM_BLADE, kDagger));
  // store_item puts the item in the table but in no list: this is the item held in the hand.
  test::store_item(5, item_of(ITEM_BLADE, kDagger));  // the held item
  ASSERT_EQ(fit_equipment_slot(c(), ITEM_BLADE, 5), SlotFit::FITS);
  // wear_item returns 1 when the item is put on; the replaced knife goes to backpack[0], and the
  // dagger already there moves to slot 1.
  EXPECT_EQ(wear_item(c(), ITEM_BLADE, 5), 1);
  EXPECT_EQ(c().equipment[ITEM_BLADE], 5);
  EXPECT_EQ(c().backpack[0], 3);
  EXPECT_EQ(c().backpack[1], 4);
  expect_census();
}

TEST_F(WearItemTest, AFullBackpackRefusesAndTheOldItemStays) {
  c().equipment[ITEM_SHIELD] = test::store_item(100, item_of(ITEM_SHIELD, kSmallShield));
  for (int i = 0; i < kBackpackSlots; ++i)
    in_backpack(i, static_cast<uint16_t>(200 + i), item_of(ITEM_ALCHEMY, 0));
  test::store_item(5, item_of(ITEM_SHIELD, kSmallShield));
  const CharacterRecord before = c();
  // With no backpack room for the worn shield, wear_item returns 0 and changes nothing, and item 5
  // stays outside every list.
  EXPECT_EQ(wear_item(c(), ITEM_SHIELD, 5), 0);
  EXPECT_EQ(c().equipment[ITEM_SHIELD], 100);
  for (int i = 0; i < kBackpackSlots; ++i) EXPECT_EQ(c().backpack[i], before.backpack[i]) << i;
  expect_census({5});  // still in the hand
}

TEST_F(WearItemTest, AFullBackpackDoesNotStopAnEmptySlot) {
  for (int i = 0; i < kBackpackSlots; ++i)
    in_backpack(i, static_cast<uint16_t>(200 + i), item_of(ITEM_ALCHEMY, 0));
  test::store_item(5, item_of(ITEM_RING, 6));
  // The ring slot is empty, so nothing has to go back to the backpack and a full backpack does not
  // matter.
  EXPECT_EQ(wear_item(c(), kFirstJewellerySlot + 3, 5), 1);
  EXPECT_EQ(c().jewellery[3], 5);
  expect_census();
}

TEST_F(WearItemTest, TheQuiverTakesArrows) {
  c().quiver = test::store_item(2, item_of(ITEM_ARROWS, kFlintArrows));
  test::store_item(3, item_of(ITEM_ARROWS, kFlintArrows));
  ASSERT_EQ(fit_equipment_slot(c(), kQuiverSlot, 3), SlotFit::FITS);
  EXPECT_EQ(wear_item(c(), kQuiverSlot, 3), 1);
  EXPECT_EQ(c().quiver, 3);
  EXPECT_EQ(c().backpack[0], 2);
  expect_census();
}

TEST_F(WearItemTest, SlotsOutsideTheListsTakeNothing) {
  test::store_item(3, item_of(ITEM_AXE, kClub));
  // None of these numbers names an equipment, quiver or jewellery slot, so both calls refuse them.
  for (const int slot : {-1, 6, 11, 13, 19}) {
    EXPECT_EQ(wear_item(c(), slot, 3), 0) << slot;
    EXPECT_EQ(fit_equipment_slot(c(), slot, 3), SlotFit::WRONG_SLOT) << slot;
  }
  expect_census({3});
}

TEST_F(WearItemTest, WhichItemsFitWhichSlots) {
  struct Case {
    const char* name;
    uint8_t kind;  // of the character
    int slot;
    ItemRecord item;
    SlotFit fit;
  };
  // The magic property raises the ring's agility need to 100, above the character's 20.
  const ItemRecord unusable_ring = item_of(ITEM_RING, 6, {.magic_property = 59});  // agility 100
  const Case cases[] = {
      {"a shield on the shield slot", CLASS_WARRIOR, ITEM_SHIELD,
       item_of(ITEM_SHIELD, kSmallShield), SlotFit::FITS},
      {"a shield on the helmet slot", CLASS_WARRIOR, ITEM_HELMET,
       item_of(ITEM_SHIELD, kSmallShield), SlotFit::WRONG_SLOT},
      {"an unusable sword", CLASS_WARRIOR, ITEM_BLADE, item_of(ITEM_BLADE, kSword),
       SlotFit::UNUSABLE},
      {"arrows on the quiver", CLASS_WARRIOR, kQuiverSlot, item_of(ITEM_ARROWS, kFlintArrows),
       SlotFit::FITS},
      {"a bow on the quiver", CLASS_WARRIOR, kQuiverSlot, item_of(ITEM_BOW, kShortBow),
       SlotFit::WRONG_SLOT},
      {"a creature's shield slot", CREATURE | 'A', ITEM_SHIELD, item_of(ITEM_SHIELD, kSmallShield),
       SlotFit::WRONG_SLOT},
      {"a creature's quiver", CREATURE | 'A', kQuiverSlot, item_of(ITEM_ARROWS, kFlintArrows),
       SlotFit::WRONG_SLOT},
  };
  for (const Case& k : cases) {
    items[1] = k.item;
    // The character has agility 20 and strength 25: the small shield (strength 23) fits and the
    // sword (strength 83) is unusable; a creature kind has neither a shield slot nor a quiver.
    CharacterRecord c = fixtures::make_character({.kind = k.kind, .agility = 20, .strength = 25});
    EXPECT_EQ(fit_equipment_slot(c, k.slot, 1), k.fit) << k.name;
  }
  // Jewellery slots: 14 takes a necklace, 16 a bracelet and 17 and 18 rings; 15 refuses a ring, 13
  // is outside the jewellery, and a creature can still wear a ring.
  const Case jewels[] = {
      {"a necklace on 14", CLASS_WARRIOR, 14, item_of(ITEM_NECKLACE, 0), SlotFit::FITS},
      {"a bracelet on 16", CLASS_WARRIOR, 16, item_of(ITEM_BRACELET, 3), SlotFit::FITS},
      {"a ring on 18", CLASS_WARRIOR, 18, item_of(ITEM_RING, 6), SlotFit::FITS},
      {"a ring on a bracelet slot", CLASS_WARRIOR, 15, item_of(ITEM_RING, 6), SlotFit::WRONG_SLOT},
      {"an unusable ring on a ring slot", CLASS_WARRIOR, 17, unusable_ring, SlotFit::UNUSABLE},
      {"a creature's ring", CREATURE | 'A', 17, item_of(ITEM_RING, 6), SlotFit::FITS},
      {"slot 13", CLASS_WARRIOR, 13, item_of(ITEM_RING, 6), SlotFit::WRONG_SLOT},
  };
  for (const Case& k : jewels) {
    items[1] = k.item;
    CharacterRecord c = fixtures::make_character({.kind = k.kind, .agility = 20, .strength = 25});
    // fit_jewellery_slot answers for the slot numbers 13 to 18 that the equipment check leaves to
    // it.
    EXPECT_EQ(fit_jewellery_slot(c, k.slot, 1), k.fit) << k.name;
  }
}

}  // namespace
}  // namespace orveld

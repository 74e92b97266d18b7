// The left click on the character sheet: the item slots, the weapon hand,
// the hand slot, and the shovel mode that must not pass for a held item.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "economy/economy_tables.h"
#include "economy/item_fixtures.h"
#include "economy/item_kinds.h"
#include "economy/item_moves.h"
#include "world/character_values.h"
#include "world/party.h"
#include "interface/held_item.h"
#include "interface/message_line.h"
#include "interface/hotspot_codes.h"
#include "left_click_fixture.h"
#include "interface/queued_panels.h"

namespace orveld::test {
namespace {

class LeftClickSheetTest : public LeftClickTest {
 protected:
  void SetUp() override {
    LeftClickTest::SetUp();
    open_panel = PANEL_CHARACTER;
    selected_character = character_number(1);
  }
};

// The shown character's item in each slot the sheet's zones reach.
struct SlotZoneCase {
  int32_t zone;
  uint8_t item_class;
  int32_t list_length;  // 6 equipment, 1 quiver, 5 jewellery
  int32_t slot;
};

class LeftClickSlotZoneTest : public LeftClickSheetTest,
                              public ::testing::WithParamInterface<SlotZoneCase> {};

// The shovel mode is an empty hand: the click takes the slot's item, never
// the stale item of an earlier move.
TEST_P(LeftClickSlotZoneTest, ReachesItsSlotWithTheShovelModeEnded) {
  const SlotZoneCase& k = GetParam();
  constexpr uint16_t kItem = 50;
  store_item(kItem, fixtures::item_of(k.item_class, 0));
  CharacterRecord& c = characters[1];
  if (k.list_length == LIST_EQUIPMENT) c.equipment[k.slot] = kItem;
  if (k.list_length == LIST_QUIVER) c.quiver = kItem;
  if (k.list_length == LIST_JEWELLERY) c.jewellery[k.slot] = kItem;
  hold(CURSOR_PICK_UP, 30, 2);  // the stale state of an earlier move
  click(make_hotspot(k.zone));
  EXPECT_EQ(held_item, kItem);
  EXPECT_EQ(held_item_source, 1);
  EXPECT_EQ(held_item_source_len, k.list_length);
  EXPECT_NE(cursor_mode, CURSOR_PICK_UP);
}

INSTANTIATE_TEST_SUITE_P(
    EverySlot, LeftClickSlotZoneTest,
    ::testing::Values(SlotZoneCase{8, ITEM_HELMET, LIST_EQUIPMENT, 4},
                      SlotZoneCase{10, ITEM_SHIELD, LIST_EQUIPMENT, 5},
                      SlotZoneCase{11, ITEM_BODY_ARMOUR, LIST_EQUIPMENT, 3},
                      SlotZoneCase{12, ITEM_BOW, LIST_EQUIPMENT, 1},
                      SlotZoneCase{13, ITEM_ARROWS, LIST_QUIVER, 0},
                      SlotZoneCase{14, ITEM_NECKLACE, LIST_JEWELLERY, 0},
                      SlotZoneCase{15, ITEM_BRACELET, LIST_JEWELLERY, 1},
                      SlotZoneCase{16, ITEM_BRACELET, LIST_JEWELLERY, 2},
                      SlotZoneCase{17, ITEM_RING, LIST_JEWELLERY, 3},
                      SlotZoneCase{18, ITEM_RING, LIST_JEWELLERY, 4}));

TEST_F(LeftClickSheetTest, AHeldItemReachesTheSlot) {
  // A shield held on the helmet slot: the slot refuses it and the hand
  // empties, the shield back in its owner's backpack.
  store_item(9, fixtures::item_of(ITEM_SHIELD, 0));
  hold(CURSOR_ARMOUR, 9, 1);
  click(make_hotspot(8));
  EXPECT_EQ(cursor_mode, CURSOR_NORMAL);
  EXPECT_EQ(characters[1].equipment[4], 0);
  EXPECT_EQ(characters[1].backpack[0], 9);
}

struct WeaponHandCase {
  std::string name;
  int32_t mode;         // the hand: empty or the shovel's mode
  uint16_t axe, blade;  // the shown character's slots 0 and 2
  uint8_t weapon_slot;  // its active weapon slot
  int32_t expected_slot;
};

class LeftClickWeaponHandTest : public LeftClickSheetTest,
                                public ::testing::WithParamInterface<WeaponHandCase> {};

// With an empty hand the weapon hand takes the item of the slot it chose.
TEST_P(LeftClickWeaponHandTest, ChoosesTheAxeOrTheBladeSlot) {
  const WeaponHandCase& k = GetParam();
  store_item(5, fixtures::item_of(ITEM_AXE, 0));
  store_item(6, fixtures::item_of(ITEM_BLADE, 0));
  store_item(30, fixtures::item_of(ITEM_AXE, 0));
  hold(k.mode, 30, 2);
  CharacterRecord& c = characters[1];
  c.equipment[0] = k.axe;
  c.equipment[2] = k.blade;
  c.weapon_slot = k.weapon_slot;
  click(make_hotspot(HOT_EQUIP_SLOT + 1));
  EXPECT_EQ(held_item, k.expected_slot == 0 ? k.axe : k.blade) << k.name;
  EXPECT_EQ(c.equipment[k.expected_slot], 0) << k.name;
  EXPECT_EQ(c.equipment[2 - k.expected_slot], k.expected_slot == 0 ? k.blade : k.axe) << k.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftClickWeaponHandTest,
    ::testing::Values(
        WeaponHandCase{"empty hand, axe in use", CURSOR_NORMAL, 5, 6, 0, 0},
        WeaponHandCase{"empty hand, blade in use", CURSOR_NORMAL, 5, 6, 2, 2},
        // The bow in use with both filled: the blade, though the sheet shows the axe.
        WeaponHandCase{"empty hand, bow in use", CURSOR_NORMAL, 5, 6, 1, 2},
        WeaponHandCase{"empty hand, blade in use without a blade", CURSOR_NORMAL, 5, 0, 2, 0},
        WeaponHandCase{"empty hand, no axe", CURSOR_NORMAL, 0, 6, 0, 2},
        // The stale item of an earlier move is an axe; the empty hand's rule holds.
        WeaponHandCase{"shovel mode", CURSOR_PICK_UP, 0, 6, 0, 2}),
    [](const auto& info) { return case_name(info.param.name); });

// A held item goes to the slot of its class: an axe to slot 0, anything
// else to slot 2 (where a helmet is refused and goes back).
TEST_F(LeftClickSheetTest, AHeldWeaponGoesToTheSlotOfItsClass) {
  debug_mode = true;  // every item usable: the slot's choice alone decides
  CharacterRecord& c = characters[1];
  store_item(31, fixtures::item_of(ITEM_AXE, 0));
  c.backpack[0] = 31;
  set_cursor_mode_for_item(31);
  take_item_from_list(1, LIST_BACKPACK, 31);
  click(make_hotspot(HOT_EQUIP_SLOT + 1));
  EXPECT_EQ(c.equipment[0], 31);
  EXPECT_EQ(cursor_mode, CURSOR_NORMAL);

  store_item(32, fixtures::item_of(ITEM_HELMET, 0));
  c.backpack[0] = 32;
  set_cursor_mode_for_item(32);
  take_item_from_list(1, LIST_BACKPACK, 32);
  click(make_hotspot(HOT_EQUIP_SLOT + 1));
  EXPECT_EQ(c.equipment[2], 0);
  EXPECT_EQ(c.backpack[0], 32);  // refused by the blade slot, back in the backpack
  EXPECT_EQ(cursor_mode, CURSOR_NORMAL);
}

struct HandSlotCase {
  std::string name;
  int32_t mode;
  uint8_t held_kind;  // of the held alchemy item
  ItemRecord hand;    // the item in the hand slot
  Calls expected;
  bool refused;  // the message shown and the held item returned
};

class LeftClickHandSlotTest : public LeftClickSheetTest,
                              public ::testing::WithParamInterface<HandSlotCase> {};

TEST_P(LeftClickHandSlotTest, TakesBackOrUsesOrRefuses) {
  const HandSlotCase& k = GetParam();
  store_item(30, fixtures::item_of(ITEM_ALCHEMY, k.held_kind));
  store_item(40, k.hand);
  characters[2].backpack[0] = 30;
  set_cursor_mode_for_item(30);
  take_item_from_list(2, LIST_BACKPACK, 30);
  cursor_mode = k.mode;
  hand_slot_item = 40;
  message_clear_ticks = 0;
  click(make_hotspot(HOT_HAND_SLOT));
  EXPECT_EQ(calls(), k.expected);
  if (k.refused) {
    EXPECT_EQ(test::queued_panels(), test::Panels{"sheet"});
    EXPECT_EQ(message_clear_ticks, 12);
    EXPECT_EQ(cursor_mode, CURSOR_NORMAL);
    EXPECT_EQ(characters[2].backpack[0], 30);  // the held item went back
  } else {
    EXPECT_EQ(message_clear_ticks, 0);
    EXPECT_EQ(cursor_mode, CURSOR_NORMAL);
    EXPECT_EQ(items[40].kind, POTION_POISON) << "the sting and the jar made poison";
    EXPECT_TRUE(is_item_free(items[30])) << "the sting is used up";
    EXPECT_EQ(characters[2].backpack[0], 0);
    // The tick draws the member's sheet, strip and portrait again.
    EXPECT_TRUE(developed_characters.test(2));
    EXPECT_TRUE(portrait_requests.test(2));
  }
}

// A sting is mixed into the jar in the hand slot; oil is poured on arrows
// only; a muddle held as if it were a special item is no special item.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeftClickHandSlotTest,
    ::testing::Values(
        HandSlotCase{"potion mixed", CURSOR_POTION, POTION_STING,
                     fixtures::item_of(ITEM_ALCHEMY, POTION_EMPTY_JAR), {}, false},
        HandSlotCase{"potion refused", CURSOR_POTION, POTION_OIL, fixtures::item_of(ITEM_BLADE, 0),
                     {}, true},
        HandSlotCase{"special item refused", CURSOR_OTHER_ITEM, 4,
                     fixtures::item_of(ITEM_ALCHEMY, 4), {}, true},
        HandSlotCase{"weapon", CURSOR_WEAPON, 4, fixtures::item_of(ITEM_ALCHEMY, 4), {}, true}),
    [](const auto& info) { return case_name(info.param.name); });

// The duplicator held over a sword in the hand slot becomes a second sword,
// which goes into the backpack; with the backpack full it stays in the hand.
TEST_F(LeftClickSheetTest, TheDuplicatorsCopyGoesToTheBackpackOrStaysHeld) {
  for (const bool room : {true, false}) {
    SetUp();
    CharacterRecord& c = characters[1];
    store_item(30, fixtures::item_of(ITEM_SPECIAL, 7));
    store_item(40, fixtures::item_of(ITEM_BLADE, 0, {.magic_property = 5}));
    c.backpack[0] = 30;
    c.backpack[1] = 40;
    for (int slot = 2; slot < (room ? 10 : kBackpackSlots); ++slot)
      c.backpack[slot] = store_item(static_cast<uint16_t>(100 + slot), fixtures::item_of(ITEM_RING, 0));
    set_cursor_mode_for_item(30);
    take_item_from_list(1, LIST_BACKPACK, 30);
    if (!room) c.backpack[kBackpackSlots - 1] = store_item(200, fixtures::item_of(ITEM_RING, 0));
    hand_slot_item = 40;
    click(make_hotspot(HOT_HAND_SLOT));
    EXPECT_EQ(items[30].item_class, ITEM_BLADE) << room;
    EXPECT_EQ(items[30].magic_property, 5) << room;
    const bool in_backpack = std::find(std::begin(c.backpack), std::end(c.backpack), 30) != std::end(c.backpack);
    EXPECT_EQ(in_backpack, room) << room;
    EXPECT_EQ(hand_holds_item(), !room) << room;
    if (!room) {
      EXPECT_EQ(held_item, 30);
    }
  }
}

// With an empty hand (or the shovel's) or nothing in the hand slot, the
// click is the hand slot's own: the item lying there is held again, or the
// held item is laid there.
TEST_F(LeftClickSheetTest, AnEmptyHandTakesTheHandSlotsItemBack) {
  CharacterRecord& c = characters[1];
  store_item(40, fixtures::item_of(ITEM_RING, 0));
  c.backpack[0] = 40;
  for (const int32_t mode : {CURSOR_NORMAL, CURSOR_PICK_UP}) {
    c.backpack[0] = 40;
    hand_slot_item = 40;
    cursor_mode = mode;
    click(make_hotspot(HOT_HAND_SLOT));
    EXPECT_EQ(held_item, 40) << mode;
    EXPECT_EQ(hand_slot_item, 0) << mode;
    EXPECT_EQ(c.backpack[0], 0) << mode;
    return_held_item(0);
  }
}

}  // namespace
}  // namespace orveld::test

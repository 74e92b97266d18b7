// The left click on the character sheet: the item slots, the weapon hand,
// the hand slot, and the shovel mode that must not pass for a held item.

#include <gtest/gtest.h>

#include "economy/economy_tables.h"
#include "interface/hotspot_codes.h"
#include "left_click_fixture.h"

namespace orveld::test {
namespace {

class LeftClickSheetTest : public LeftClickTest {
 protected:
  void SetUp() override {
    LeftClickTest::SetUp();
    open_panel = PANEL_CHARACTER;
    selected_character = character_number(1);
    // What the hand was when a slot operation began.
    platform::set_call_observer([this](const std::string& entry) {
      if (entry.starts_with("click_") || entry == "undo_last_item_move") mode_at_call = cursor_mode;
    });
  }
  int32_t mode_at_call = -1;
};

struct SlotZoneCase {
  int32_t zone;
  std::string call;
};

class LeftClickSlotZoneTest : public LeftClickSheetTest,
                              public ::testing::WithParamInterface<SlotZoneCase> {};

TEST_P(LeftClickSlotZoneTest, ReachesItsSlotWithTheShovelModeEnded) {
  cursor_mode = CURSOR_PICK_UP;
  click(make_hotspot(GetParam().zone));
  EXPECT_EQ(calls(), Calls{GetParam().call});
  EXPECT_EQ(mode_at_call, CURSOR_NORMAL);
}

INSTANTIATE_TEST_SUITE_P(EverySlot, LeftClickSlotZoneTest,
                         ::testing::Values(SlotZoneCase{8},
                                           SlotZoneCase{10},
                                           SlotZoneCase{11},
                                           SlotZoneCase{12},
                                           SlotZoneCase{13},
                                           SlotZoneCase{14},
                                           SlotZoneCase{15},
                                           SlotZoneCase{16},
                                           SlotZoneCase{17},
                                           SlotZoneCase{18}));

TEST_F(LeftClickSheetTest, AHeldItemReachesTheSlotStillHeld) {
  hold(CURSOR_ARMOUR, 9, 1);
  click(make_hotspot(8));
  EXPECT_EQ(mode_at_call, CURSOR_ARMOUR);
}

struct WeaponHandCase {
  std::string name;
  int32_t mode;         // the hand
  uint8_t held_class;   // of the held (or stale) item
  uint16_t axe, blade;  // the shown character's slots 0 and 2
  uint8_t weapon_slot;  // its active weapon slot
  int32_t expected_slot;
};

class LeftClickWeaponHandTest : public LeftClickSheetTest,
                                public ::testing::WithParamInterface<WeaponHandCase> {};

TEST_P(LeftClickWeaponHandTest, ChoosesTheAxeOrTheBladeSlot) {
  const WeaponHandCase& k = GetParam();
  items[30].item_class = k.held_class;
  hold(k.mode, 30, 2);
  CharacterRecord& c = characters[1];
  c.equipment[0] = k.axe;
  c.equipment[2] = k.blade;
  c.weapon_slot = k.weapon_slot;
  click(make_hotspot(HOT_EQUIP_SLOT + 1));
  EXPECT_EQ(calls(), Calls{"click_equipment_slot " + std::to_string(k.expected_slot)});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftClickWeaponHandTest,
    ::testing::Values(
        WeaponHandCase{"empty hand, axe in use", CURSOR_NORMAL, ITEM_BLADE, 5, 6, 0, 0},
        WeaponHandCase{"empty hand, blade in use", CURSOR_NORMAL, ITEM_AXE, 5, 6, 2, 2},
        // The bow in use with both filled: the blade, though the sheet shows the axe.
        WeaponHandCase{"empty hand, bow in use", CURSOR_NORMAL, ITEM_AXE, 5, 6, 1, 2},
        WeaponHandCase{"empty hand, blade in use without a blade", CURSOR_NORMAL, ITEM_AXE, 5, 0, 2,
                       0},
        WeaponHandCase{"empty hand, no axe", CURSOR_NORMAL, ITEM_AXE, 0, 6, 0, 2},
        WeaponHandCase{"held axe", CURSOR_WEAPON, ITEM_AXE, 0, 6, 2, 0},
        WeaponHandCase{"held blade", CURSOR_WEAPON, ITEM_BLADE, 5, 0, 0, 2},
        WeaponHandCase{"held helmet", CURSOR_ARMOUR, ITEM_HELMET, 5, 0, 0, 2},
        // The stale item of an earlier move is an axe; the empty hand's rule holds.
        WeaponHandCase{"shovel mode", CURSOR_PICK_UP, ITEM_AXE, 0, 6, 0, 2}),
    [](const auto& info) { return case_name(info.param.name); });

struct HandSlotCase {
  std::string name;
  int32_t mode;
  uint16_t hand_slot;
  Calls expected;
  int32_t mode_after;
};

class LeftClickHandSlotTest : public LeftClickSheetTest,
                              public ::testing::WithParamInterface<HandSlotCase> {};

TEST_P(LeftClickHandSlotTest, TakesBackOrUsesOrRefuses) {
  const HandSlotCase& k = GetParam();
  hold(k.mode, 30, 2);
  hand_slot_item = k.hand_slot;
  click(make_hotspot(HOT_HAND_SLOT));
  EXPECT_EQ(calls(), k.expected);
  EXPECT_EQ(cursor_mode, k.mode_after);
  EXPECT_EQ(hand_slot_item, k.hand_slot);
}

const std::string kNotUsable = "draw_message_line Предмет не доступен для использования";

// The potion and special item rules take nothing yet: every use is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeftClickHandSlotTest,
    ::testing::Values(
        HandSlotCase{"empty hand", CURSOR_NORMAL, 40, {}, CURSOR_NORMAL},
        HandSlotCase{
            "nothing in the hand slot", CURSOR_POTION, 0, {}, CURSOR_POTION},
        HandSlotCase{"shovel mode", CURSOR_PICK_UP, 40, {}, CURSOR_NORMAL},
        HandSlotCase{"potion refused",
                     CURSOR_POTION,
                     40,
                     {"use_potion", kNotUsable},
                     CURSOR_POTION},
        HandSlotCase{"special item refused",
                     CURSOR_OTHER_ITEM,
                     40,
                     {"apply_quest_item", kNotUsable},
                     CURSOR_OTHER_ITEM},
        HandSlotCase{
            "weapon", CURSOR_WEAPON, 40, {kNotUsable}, CURSOR_WEAPON}),
    [](const auto& info) { return case_name(info.param.name); });

}  // namespace
}  // namespace orveld::test

// The left click on the side panel's buttons: each gives its own command.

#include <gtest/gtest.h>

#include "interface/hotspot_codes.h"
#include "left_click_fixture.h"

namespace orveld::test {
namespace {

class LeftClickButtonTest : public LeftClickTest {
 protected:
  void SetUp() override {
    LeftClickTest::SetUp();
    CharacterRecord& h = characters[0];
    h.equipment[0] = 5;  // an axe and a bow: the next weapon is the bow
    h.equipment[1] = 6;
    h.weapon_slot = 0;
  }
};

TEST_F(LeftClickButtonTest, TheWeaponButtonTakesTheNextWeapon) {
  click(make_hotspot(HOT_BUTTON_WEAPON));
  EXPECT_EQ(characters[0].weapon_slot, 1);
}

TEST_F(LeftClickButtonTest, TheDrawButtonSheathesTheDrawnWeapons) {
  ASSERT_TRUE(characters[0].flags & ARMED);
  click(make_hotspot(HOT_BUTTON_DRAW));
  EXPECT_FALSE(characters[0].flags & ARMED);
}

TEST_F(LeftClickButtonTest, TheAttackButtonSetsThePartyOn) {
  click(make_hotspot(HOT_BUTTON_ATTACK));
  for (int32_t i = 0; i < kPartySize; ++i)
    EXPECT_EQ(characters[i].orders, ORDER_THINK | ORDER_CHASE) << i;
}

struct ToggleCase {
  int32_t zone;
};

class LeftClickToggleButtonTest : public LeftClickButtonTest,
                                  public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(LeftClickToggleButtonTest, GivesItsCommand) {
  click(make_hotspot(GetParam().zone));
  // Button b answers zone b + 1 and is shown pressed by its command.
  EXPECT_TRUE(panel_button_states[static_cast<size_t>(GetParam().zone - 1)] & kButtonPressed);
}

INSTANTIATE_TEST_SUITE_P(GatherJournalSheet, LeftClickToggleButtonTest,
                         ::testing::Values(ToggleCase{HOT_BUTTON_GATHER},
                                           ToggleCase{HOT_BUTTON_JOURNAL},
                                           ToggleCase{HOT_BUTTON_SHEET}));

}  // namespace
}  // namespace orveld::test

// The sheet's raise marks: a level for free, attribute points for their
// price, the automatic development switched; a refusal changes and draws
// nothing.

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "interface/hotspot_codes.h"
#include "left_click_fixture.h"
#include "interface/queued_panels.h"

namespace orveld::test {
namespace {

class LeftClickRaiseTest : public LeftClickTest {
 protected:
  void SetUp() override {
    LeftClickTest::SetUp();
    open_panel = PANEL_CHARACTER;
    selected_character = character_number(1);
    CharacterRecord& c = characters[1];  // a warrior: strength is his own
    c.level = 3;
    c.experience = 100;
    c.experience_spent = 7;
    c.effect_timer = 0;
    c.charisma_base = 5;
    c.strength_base = 12;
    c.agility_base = 9;
    c.endurance_base = 10;
  }
  static int16_t base(int32_t zone) {
    const CharacterRecord& c = characters[1];
    switch (zone) {
      case 41: return c.charisma_base;
      case 42: return c.strength_base;
      case 43: return c.agility_base;
      default: return c.endurance_base;
    }
  }
  /// The click redrew the sheet and called nothing else.
  static void expect_sheet_redrawn() {
    EXPECT_EQ(calls(), Calls{});
    EXPECT_EQ(test::queued_panels(), test::Panels{"sheet"});
  }
};

struct RaiseCase {
  int32_t zone;
  int16_t base_before;
  int32_t cost;
};

class LeftClickRaiseAttributeTest : public LeftClickRaiseTest,
                                    public ::testing::WithParamInterface<RaiseCase> {};

TEST_P(LeftClickRaiseAttributeTest, BuysOnePointForItsPrice) {
  const RaiseCase& k = GetParam();
  ASSERT_EQ(base(k.zone), k.base_before);
  click(make_hotspot(k.zone));
  EXPECT_EQ(base(k.zone), k.base_before + 1);
  EXPECT_EQ(characters[1].experience, 100 - k.cost);
  EXPECT_EQ(characters[1].experience_spent, 7 + k.cost);
  EXPECT_EQ(characters[1].level, 3);
  expect_sheet_redrawn();
}

// Charisma 5 and strength 12 lie in the first price row (2); agility 9 and
// endurance 10 have passed the others' first limit of 9 (5).
INSTANTIATE_TEST_SUITE_P(EveryAttribute, LeftClickRaiseAttributeTest,
                         ::testing::Values(RaiseCase{41, 5, 2}, RaiseCase{42, 12, 2},
                                           RaiseCase{43, 9, 5}, RaiseCase{44, 10, 5}));

// Spent experience from a saved game at the top of its range wraps as the
// stored field does, as the automatic development spends it.
TEST_F(LeftClickRaiseTest, SpentExperienceAtTheTopOfItsRangeWraps) {
  characters[1].experience_spent = std::numeric_limits<int32_t>::max();
  click(make_hotspot(41));  // charisma, for 2
  const int32_t spent = characters[1].experience_spent;
  const int32_t left = characters[1].experience;
  EXPECT_EQ(spent, std::numeric_limits<int32_t>::min() + 1);
  EXPECT_EQ(left, 98);
  EXPECT_EQ(base(41), 6);
  expect_sheet_redrawn();
}

TEST_F(LeftClickRaiseTest, ALevelCostsNoExperience) {
  CharacterRecord& c = characters[1];
  c.strength_base = 30;  // level 4 asks 30 of the warrior's strength, 12 of the others
  c.charisma_base = c.agility_base = c.endurance_base = 12;
  click(make_hotspot(HOT_RAISE));
  EXPECT_EQ(c.level, 4);
  EXPECT_EQ(c.experience, 100);
  EXPECT_EQ(c.experience_spent, 7);
  expect_sheet_redrawn();
}

TEST_F(LeftClickRaiseTest, ARefusedRaiseChangesAndDrawsNothing) {
  characters[1].experience = 1;  // every price is above it; the level needs more strength
  CharacterRecord before{};
  std::memcpy(&before, &characters[1], sizeof before);
  for (int32_t zone = HOT_RAISE; zone < HOT_AUTO_DEVELOP; ++zone) {
    click(make_hotspot(zone));
    EXPECT_EQ(std::memcmp(&before, &characters[1], sizeof before), 0) << zone;
    EXPECT_EQ(calls(), Calls{}) << zone;
  }
}

TEST_F(LeftClickRaiseTest, TheAutomaticDevelopmentSpendsAtOnceWhenSwitchedOn) {
  CharacterRecord& c = characters[1];
  click(make_hotspot(HOT_AUTO_DEVELOP));
  EXPECT_TRUE(c.flags & AUTO_DEVELOP);
  EXPECT_LT(c.experience, 100);  // points were bought with what was there
  EXPECT_EQ(c.experience + c.experience_spent, 107);
  expect_sheet_redrawn();
}

TEST_F(LeftClickRaiseTest, TheAutomaticDevelopmentSwitchedOffSpendsNothingAndStillRedraws) {
  CharacterRecord& c = characters[1];
  c.flags |= AUTO_DEVELOP;
  click(make_hotspot(HOT_AUTO_DEVELOP));
  EXPECT_FALSE(c.flags & AUTO_DEVELOP);
  EXPECT_EQ(c.experience, 100);
  expect_sheet_redrawn();
}

TEST_F(LeftClickRaiseTest, NobodyShownRaisesNothing) {
  selected_character = 0;
  click(make_hotspot(HOT_AUTO_DEVELOP));
  click(make_hotspot(HOT_RAISE + 2));
  EXPECT_EQ(characters[1].strength_base, 12);
  EXPECT_EQ(calls(), Calls{});
}

}  // namespace
}  // namespace orveld::test

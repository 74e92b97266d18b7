// The village healer: his clock grants one poison, two oils and four balms a
// day, brewed into the empty slots of his schedule and mixed on from there,
// and nothing while the trade screen is open or the post is vacant.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "economy/items.h"
#include "economy/village_services.h"
#include "platform/call_log.h"
#include "village_fixture.h"
#include "world/selection.h"

namespace orveld {
namespace {

class VillageHealerTest : public test::VillageTest {
 protected:
  void SetUp() override {
    VillageTest::SetUp();
    add_holder(ROLE_HEALER).healing_skill = 300;
  }
  static uint16_t* slots() { return village().healer_slots; }
  // The recipes the healer asked for in `steps` steps from now, each with the
  // step it came in (counted from 1), as "target-kind ingredient-kind".
  static std::vector<std::pair<int32_t, std::string>> brew_for(int32_t steps) {
    platform::CallLogRecording recording;
    std::vector<std::pair<int32_t, std::string>> mixed;
    for (int32_t step = 1; step <= steps; ++step) {
      platform::clear_call_log();
      update_village_healer(kVillage);
      for (const std::string& call : platform::call_log())
        if (call.starts_with("apply_alchemy_recipe ")) mixed.emplace_back(step, call.substr(21));
    }
    return mixed;
  }
};

// From a fresh clock: the day starts at once, the oil and balm come again at
// half-day, balm at the quarters; a balm and an oil in slots 19 and 21 make
// brew in 23 the same step, and a new balm in 19 with the brew make slot 24
// the step after. By the kinds of the ingredients: root 2, sting 0, nut 1,
// jar 3.
TEST_F(VillageHealerTest, ADayBrewsOnePoisonTwoOilsAndFourBalmsAndMixesThemOn) {
  const std::vector<std::pair<int32_t, std::string>> expected = {
      {1, "2 3"},    {1, "0 3"},    {1, "1 3"},  // balm in 5, poison in 6, oil in 7
      {361, "2 3"},                              // balm in 19
      {721, "1 3"},  {721, "2 1"},               // oil in 21; 19 and 21 into 23
      {722, "2 3"},  {722, "2 2"},               // balm in 19; 19 and 23 into 24
      {1081, "2 3"},                             // balm in 19
  };
  const uint16_t jar = new_item(ITEM_ALCHEMY, 3);
  slots()[3] = jar;
  EXPECT_EQ(brew_for(1440), expected);
  EXPECT_EQ(village().healer_clock, 1);
  EXPECT_EQ(slots()[0] + slots()[1] + slots()[2], 0) << "every brew of the day used";
  EXPECT_EQ(slots()[3], jar) << "the shop's jar is not the brewing jar";
  for (int32_t s = 4; s < kHealerSlots; ++s) {
    const bool filled = s == 5 || s == 6 || s == 7 || s == 19 || s == 24;
    EXPECT_EQ(slots()[s] != 0, filled) << "slot " << s;
  }
  EXPECT_EQ(items[slots()[5]].kind, 2);
  EXPECT_EQ(items[slots()[6]].kind, 0);
  EXPECT_EQ(items[slots()[7]].kind, 1);
  EXPECT_EQ(free_items(), kItemCount - 1 - 6) << "the two mixed-in ingredients were freed";
  EXPECT_EQ(fixtures::item_census_faults(), "");

  // The next day begins with a full grant: poison in 20 and oil in 21, then
  // 19 and 20 make antidote in 22, and 21 and 22 the living water of 27.
  const std::vector<std::pair<int32_t, std::string>> next_day = {
      {1, "0 3"}, {1, "1 3"}, {1, "2 0"}, {1, "1 2"}};
  EXPECT_EQ(brew_for(1), next_day);
  EXPECT_EQ(village().healer_clock, 1440);
  EXPECT_EQ(slots()[2], 1) << "the balm waits for an empty slot";
  EXPECT_NE(slots()[27], 0);
  EXPECT_EQ(fixtures::item_census_faults(), "");
}

TEST_F(VillageHealerTest, MixingNeedsBothSlotsAndFreesTheIngredient) {
  CharacterRecord& healer = characters[village().roles[ROLE_HEALER].holder];
  const uint16_t balm = new_item(ITEM_ALCHEMY, 5);
  slots()[19] = balm;
  EXPECT_EQ(mix_shop_slots(village(), healer, 8, 19, 20), 0);
  EXPECT_EQ(slots()[19], balm);
  EXPECT_EQ(slots()[8], 0);
  const uint16_t poison = new_item(ITEM_ALCHEMY, 6);
  slots()[20] = poison;
  EXPECT_EQ(mix_shop_slots(village(), healer, 8, 19, 20), 1);
  EXPECT_EQ(slots()[8], balm);
  EXPECT_EQ(slots()[19], 0);
  EXPECT_EQ(slots()[20], 0);
  EXPECT_TRUE(is_item_free(items[poison]));
  EXPECT_EQ(fixtures::item_census_faults(), "");
}

TEST_F(VillageHealerTest, NothingRunsWhileTheTradeScreenIsOpenOrThePostIsVacant) {
  open_panel = PANEL_TRADE;
  EXPECT_TRUE(brew_for(5).empty());
  EXPECT_EQ(village().healer_clock, 0) << "the clock stands still";
  open_panel = PANEL_NONE;
  village().roles[ROLE_HEALER].holder = 0;
  EXPECT_TRUE(brew_for(5).empty());
  EXPECT_EQ(village().healer_clock, 0);
  village().roles[ROLE_HEALER].holder = kCharacterCount;  // past the table
  EXPECT_TRUE(brew_for(5).empty());
  EXPECT_EQ(village().healer_clock, 0);
}

TEST_F(VillageHealerTest, AClockReadAtTheBottomOfItsRangeStartsANewDay) {
  village().healer_clock = std::numeric_limits<int32_t>::min();
  EXPECT_EQ(brew_for(1).size(), 3u);
  EXPECT_EQ(village().healer_clock, 1440);
}

// Without a free item record the step ends where the brew failed: the later
// slots of the schedule wait, and the grant is kept.
TEST_F(VillageHealerTest, AFullItemTableEndsTheStepAtTheFirstBrew) {
  slots()[19] = new_item(ITEM_ALCHEMY, 5);
  slots()[21] = new_item(ITEM_ALCHEMY, 7);
  fill_item_table();
  EXPECT_TRUE(brew_for(1).empty());
  EXPECT_EQ(slots()[2], 1) << "the balm is still granted";
  EXPECT_EQ(slots()[5], 0);
  EXPECT_EQ(slots()[23], 0) << "slots 19 and 21 were not mixed";
}

}  // namespace
}  // namespace orveld

// The village healer: his clock grants one poison, two oils and four balms a
// day, brewed into the empty slots of his schedule and mixed on from there,
// and nothing while the trade screen is open or the post is vacant.

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "economy/items.h"
#include "economy/village_services.h"
#include "economy/village_upkeep.h"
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
  // Slot s, read by value: the record is packed.
  static uint16_t slot(int32_t s) { return village().healer_slots[s]; }
  // What the healer brewed in `steps` steps from now: each slot that a step
  // left filled, with that step (counted from 1) and the kind it holds; a brew
  // mixed on in the same step leaves only the mixture.
  struct Filled {
    int32_t step, slot, kind;
    bool operator==(const Filled&) const = default;
  };
  static std::vector<Filled> brew_for(int32_t steps) {
    std::vector<Filled> filled;
    for (int32_t step = 1; step <= steps; ++step) {
      const std::vector<uint16_t> before = healer_slots_of(kVillage);
      update_village_healer(kVillage);
      for (int32_t s = 3; s < kHealerSlots; ++s)
        if (before[s] == 0 && slot(s) != 0) filled.push_back({step, s, items[slot(s)].kind});
    }
    return filled;
  }
  static CharacterRecord& healer() { return characters[village().roles[ROLE_HEALER].holder]; }
};

// From a fresh clock: the day starts at once, the oil and balm come again at
// half-day, balm at the quarters; a balm and an oil in slots 19 and 21 make
// brew in 23 the same step, and a new balm in 19 with the brew make "Зелье"
// in slot 24 the step after. Each brew takes its potency from the healer's
// skill (300 at first), which the recipes raise.
TEST_F(VillageHealerTest, ADayBrewsOnePoisonTwoOilsAndFourBalmsAndMixesThemOn) {
  const std::vector<Filled> expected = {
      {1, 5, 5},    {1, 6, 6},  {1, 7, 7},  // balm, poison (+3), oil (+2)
      {361, 19, 5},                         // balm
      {721, 23, 9},                         // oil (+2) in 21; with the balm: brew (+3)
      {722, 24, 10},                        // balm in 19; with the brew: "Зелье"
      {1081, 19, 5},                        // balm
  };
  const uint16_t jar = new_item(ITEM_ALCHEMY, 3);
  village().healer_slots[3] = jar;
  EXPECT_EQ(brew_for(1440), expected);
  EXPECT_EQ(+village().healer_clock, 1);
  EXPECT_EQ(slot(0) + slot(1) + slot(2), 0) << "every brew of the day used";
  EXPECT_EQ(slot(3), jar) << "the shop's jar is not the brewing jar";
  EXPECT_EQ(items[jar].kind, 3);
  for (int32_t s = 4; s < kHealerSlots; ++s) {
    const bool filled = s == 5 || s == 6 || s == 7 || s == 19 || s == 24;
    EXPECT_EQ(slot(s) != 0, filled) << "slot " << s;
  }
  EXPECT_EQ(healer().healing_skill, 310);
  EXPECT_EQ(items[slot(5)].potency, 3.0f);
  EXPECT_EQ(items[slot(7)].potency, static_cast<float>(303 * 0.01));
  EXPECT_EQ(items[slot(19)].potency, static_cast<float>(310 * 0.01));
  EXPECT_EQ(items[slot(24)].potency, static_cast<float>(305 * 0.01)) << "the weaker of the two";
  EXPECT_EQ(free_items(), kItemCount - 1 - 6) << "the two mixed-in ingredients were freed";
  EXPECT_EQ(fixtures::item_census_faults(), "");

  // The next day begins with a full grant: poison (+3) in 20 and oil (+2) in
  // 21, then 19 and 20 make antidote (+3) in 22, and 21 and 22 the living
  // water (+4) of 27.
  const std::vector<Filled> next_day = {{1, 27, 13}};
  EXPECT_EQ(brew_for(1), next_day);
  EXPECT_EQ(+village().healer_clock, 1440);
  EXPECT_EQ(slot(2), 1) << "the balm waits for an empty slot";
  EXPECT_EQ(healer().healing_skill, 310 + 3 + 2 + 3 + 4);
  EXPECT_EQ(items[slot(27)].potency, static_cast<float>(310 * 0.01));
  EXPECT_EQ(fixtures::item_census_faults(), "");
}

TEST_F(VillageHealerTest, MixingNeedsBothSlotsAndFreesTheIngredient) {
  const uint16_t balm = new_item(ITEM_ALCHEMY, 5);
  village().healer_slots[19] = balm;
  EXPECT_EQ(mix_shop_slots(village(), healer(), 8, 19, 20), 0);
  EXPECT_EQ(slot(19), balm);
  EXPECT_EQ(slot(8), 0);
  const uint16_t poison = new_item(ITEM_ALCHEMY, 6);
  village().healer_slots[20] = poison;
  EXPECT_EQ(mix_shop_slots(village(), healer(), 8, 19, 20), 1);
  EXPECT_EQ(slot(8), balm);
  EXPECT_EQ(items[balm].kind, 8) << "balm and poison make antidote";
  EXPECT_EQ(slot(19), 0);
  EXPECT_EQ(slot(20), 0);
  EXPECT_TRUE(is_item_free(items[poison]));
  EXPECT_EQ(fixtures::item_census_faults(), "");
}

TEST_F(VillageHealerTest, NothingRunsWhileTheTradeScreenIsOpenOrThePostIsVacant) {
  open_panel = PANEL_TRADE;
  EXPECT_TRUE(brew_for(5).empty());
  EXPECT_EQ(+village().healer_clock, 0) << "the clock stands still";
  open_panel = PANEL_NONE;
  village().roles[ROLE_HEALER].holder = 0;
  EXPECT_TRUE(brew_for(5).empty());
  EXPECT_EQ(+village().healer_clock, 0);
  village().roles[ROLE_HEALER].holder = kCharacterCount;  // past the table
  EXPECT_TRUE(brew_for(5).empty());
  EXPECT_EQ(+village().healer_clock, 0);
}

TEST_F(VillageHealerTest, AClockReadAtTheBottomOfItsRangeStartsANewDay) {
  village().healer_clock = std::numeric_limits<int32_t>::min();
  EXPECT_EQ(brew_for(1).size(), 3u);
  EXPECT_EQ(+village().healer_clock, 1440);
}

// Without a free item record the step ends where the brew failed: the later
// slots of the schedule wait, and the grant is kept.
TEST_F(VillageHealerTest, AFullItemTableEndsTheStepAtTheFirstBrew) {
  village().healer_slots[19] = new_item(ITEM_ALCHEMY, 5);
  village().healer_slots[21] = new_item(ITEM_ALCHEMY, 7);
  fill_item_table();
  EXPECT_TRUE(brew_for(1).empty());
  EXPECT_EQ(slot(2), 1) << "the balm is still granted";
  EXPECT_EQ(slot(5), 0);
  EXPECT_EQ(slot(23), 0) << "slots 19 and 21 were not mixed";
}

// The slots of every other village lie at odd addresses (a village record is
// 1205 bytes long): a healer there brews a day as one at an even index, with
// no misaligned access (which the sanitizer build stops at).
TEST_F(VillageHealerTest, AHealerAtAnOddVillageIndexBrewsLikeOneAtAnEvenIndex) {
  const auto day_at = [](int32_t index) {
    reset_village();
    add_holder(ROLE_HEALER).healing_skill = 300;
    move_village_to(index);
    for (int32_t step = 0; step < kVillageDaySteps; ++step) update_village_healer(index);
    return healer_slots_of(index);
  };
  const std::vector<uint16_t> even = day_at(2);
  ASSERT_NE(even[5], 0) << "a balm was brewed";
  for (const int32_t index : {1, 3, kVillageCount - 1}) EXPECT_EQ(day_at(index), even) << index;
}

}  // namespace
}  // namespace orveld

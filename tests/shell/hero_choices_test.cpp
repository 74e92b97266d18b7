// The hero-creation choices: the default hero, the peoples with their weapon
// and preview equipment, the classes, fighting styles and second skills, and
// the attribute trades with their refunds.

#include "shell/hero_choices.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <limits>

#include "economy/economy_tables.h"
#include "shell/attribute_trades.h"
#include "test_support.h"
#include "world/character_values.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

// Every test starts from h as set_default_hero leaves it after GameTest's own setup, so a case
// that needs another starting point sets it up itself.
class HeroChoices : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    set_default_hero(h);
  }
  // The hero that every choice and trade function in these tests receives by reference;
  // value-initialised, then filled in SetUp.
  CharacterRecord h{};
};

// Copies the kEquipmentSlots entries into a std::array so a whole outfit compares in one EXPECT_EQ
// and prints in full on a mismatch.
std::array<uint16_t, kEquipmentSlots> equipment_of(const CharacterRecord& c) {
  std::array<uint16_t, kEquipmentSlots> out{};
  for (int s = 0; s < kEquipmentSlots; ++s) out[s] = c.equipment[s];
  return out;
}

TEST_F(HeroChoices, TheDefaultHeroIsAWarriorOfTheFirstPeopleWithMeleeAndLoreAtLevelTen) {
  EXPECT_EQ(h.melee_skill, 100);
  EXPECT_EQ(h.trade_skill, 10);
  EXPECT_EQ(h.bow_skill, 0);
  EXPECT_EQ(h.building_skill, 1);
  EXPECT_EQ(h.healing_skill, 50);
  EXPECT_EQ(h.lore_skill, 20);
  EXPECT_EQ(h.smithing_skill, 10);
  // Each current value equals its base, as no trade or effect has moved them yet; 15 and 10 for
  // strength and endurance are also the warrior row of the class test below.
  EXPECT_EQ((std::array<int, 8>{h.agility, h.agility_base, h.charisma, h.charisma_base, h.strength,
                                h.strength_base, h.endurance, h.endurance_base}),
            (std::array<int, 8>{3, 3, 3, 3, 15, 15, 10, 10}));
  EXPECT_EQ(h.experience, 0);
  EXPECT_EQ(h.facing, 5);
  EXPECT_EQ(h.name, 124);
  EXPECT_EQ(h.row, 0);
  EXPECT_EQ(h.col, 0);
  EXPECT_EQ(h.level, 10);
  EXPECT_EQ(h.effect_timer, 0);
  EXPECT_EQ(h.body_set, 1);
  EXPECT_EQ(h.palette, 0x4200);
  EXPECT_EQ(h.flags, ARMED);
  EXPECT_EQ(h.kind, CLASS_WARRIOR);
  EXPECT_EQ(h.weapon_slot, 0);
  // The first people's outfit, the same one people button 0 gives in the people test.
  EXPECT_EQ(equipment_of(h), (std::array<uint16_t, kEquipmentSlots>{3, 4, 0, 1, 8, 11}));
}

TEST_F(HeroChoices, ThePreviewItemsGetTheirClassAndKindOnly) {
  // The wear set beforehand shows that write_preview_items leaves every field but item_class and
  // kind as it was.
  items[3].wear = 2.5f;
  write_preview_items();
  // Pairs of item_class and kind; expected[i] belongs to items[i + 1], so {3, 36} is item 1 and
  // {2, 0} is item 5.
  const std::array<std::array<int, 2>, 11> expected = {{{3, 36}, {3, 34}, {0, 3}, {1, 6},
                                                        {2, 0}, {4, 52}, {4, 43}, {4, 55},
                                                        {5, 37}, {5, 38}, {5, 61}}};
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(items[i + 1].item_class, expected[i][0]);
    EXPECT_EQ(items[i + 1].kind, expected[i][1]);
  }
  EXPECT_EQ(items[3].wear, 2.5f);
  // Item 12 keeping kind 0 shows that the writes stop after item 11.
  EXPECT_EQ(items[12].kind, 0);
}

TEST_F(HeroChoices, EachPeopleSetsItsLookAndTheWeaponOfTheFightingStyle) {
  struct Case {
    int people_button;
    bool melee;
    uint8_t name, body_set;
    int32_t palette;
    uint8_t weapon_slot;
    std::array<uint16_t, kEquipmentSlots> equipment;
  };
  // The outfit depends only on the people, the weapon slot on both: people 0 in melee uses slot 0,
  // the other two use slot 2, and the bow is slot 1 for all.
  const Case cases[] = {
      {0, true, 124, 1, 0x4200, 0, {3, 4, 0, 1, 8, 11}},
      {0, false, 124, 1, 0x4200, 1, {3, 4, 0, 1, 8, 11}},
      {1, true, 151, 2, 0x4E00, 2, {0, 4, 5, 0, 7, 10}},
      {1, false, 151, 2, 0x4E00, 1, {0, 4, 5, 0, 7, 10}},
      {2, true, 10, 0, 0x9400, 2, {0, 4, 5, 2, 6, 9}},
      {2, false, 10, 0, 0x9400, 1, {0, 4, 5, 2, 6, 9}},
  };
  for (const Case& c : cases) {
    // The trace label is people times ten plus melee, so 21 is people 2 in melee.
    SCOPED_TRACE(c.people_button * 10 + c.melee);
    set_default_hero(h);
    choose_fighting_style(h, c.melee);
    // For buttons 0 and 2 this picks the people at the other end first; for button 1, 2 - 1 is the
    // same people chosen twice.
    choose_people(h, 2 - c.people_button);  // the equipment of another people is cleared
    choose_people(h, c.people_button);
    EXPECT_EQ(h.name, c.name);
    EXPECT_EQ(h.body_set, c.body_set);
    EXPECT_EQ(h.palette, c.palette);
    EXPECT_EQ(h.weapon_slot, c.weapon_slot);
    EXPECT_EQ(equipment_of(h), c.equipment);
    // The style chosen after the people gives the same weapon.
    choose_fighting_style(h, !c.melee);
    // Toggling the style back and forth after the people must land on the same slot as choosing
    // the style first.
    choose_fighting_style(h, c.melee);
    EXPECT_EQ(h.weapon_slot, c.weapon_slot);
  }
}

TEST_F(HeroChoices, TheStylesAndSecondSkillsSetTheirSkills) {
  choose_fighting_style(h, false);
  // The bow style gives melee 0, bow 100, building 2, smithing 5; the melee style gives back 100,
  // 0, 1, 10, which are the default hero's values.
  EXPECT_EQ((std::array<int, 4>{h.melee_skill, h.bow_skill, h.building_skill, h.smithing_skill}),
            (std::array<int, 4>{0, 100, 2, 5}));
  choose_fighting_style(h, true);
  EXPECT_EQ((std::array<int, 4>{h.melee_skill, h.bow_skill, h.building_skill, h.smithing_skill}),
            (std::array<int, 4>{100, 0, 1, 10}));
  // Indexed by button: 0 gives trade 10, healing 50, lore 20; 1 raises trade to 20; 2 raises
  // healing to 100.
  const std::array<std::array<int, 3>, 3> skills = {{{10, 50, 20}, {20, 50, 10}, {10, 100, 10}}};
  // The order 2, 0, 1 checks each button right after a different one, so each choice must set all
  // three skills rather than only raise its own.
  for (int b : {2, 0, 1}) {
    choose_second_skill(h, b);
    EXPECT_EQ((std::array<int, 3>{h.trade_skill, h.healing_skill, h.lore_skill}), skills[b]) << b;
  }
}

TEST_F(HeroChoices, AClassResetsTheExperienceAndTheAttributesUndoingTrades) {
  struct Case {
    int class_button;
    uint8_t kind;
    int agility, charisma, strength, endurance;
  };
  const Case cases[] = {
      {0, CLASS_MERCHANT, 3, 3, 10, 12},
      {1, CLASS_HUNTER, 15, 3, 3, 10},
      {2, CLASS_CHIEF, 3, 25, 7, 7},
      {3, CLASS_WARRIOR, 3, 3, 15, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.class_button);
    // Each pass first trades strength down on whatever the previous class left, which puts
    // experience above zero for choose_class to clear.
    ASSERT_TRUE(lower_attribute(h, TRADED_STRENGTH));
    ASSERT_NE(h.experience, 0);
    choose_class(h, c.class_button);
    EXPECT_EQ(h.kind, c.kind);
    EXPECT_EQ(h.experience, 0);
    // Base and current must both come back to the class's values, so no earlier trade survives the
    // choice.
    EXPECT_EQ((std::array<int, 8>{h.agility, h.agility_base, h.charisma, h.charisma_base,
                                  h.strength, h.strength_base, h.endurance, h.endurance_base}),
              (std::array<int, 8>{c.agility, c.agility, c.charisma, c.charisma, c.strength,
                                  c.strength, c.endurance, c.endurance}));
  }
}

TEST_F(HeroChoices, RightAfterEnteringEveryPlusIsRefused) {
  // Right after set_default_hero the experience is 0, so there is nothing to pay for a step up.
  const CharacterRecord before = h;
  for (int a = 0; a < kTradedAttributeCount; ++a)
    EXPECT_FALSE(raise_attribute(h, static_cast<TradedAttribute>(a))) << a;
  // memcmp checks every byte of the record, so a refusal may not touch even a field the test does
  // not name.
  EXPECT_EQ(std::memcmp(&before, &h, sizeof h), 0);
}

// The code of compute_advancement_cost for an attribute.
int cost_code(TradedAttribute attribute) {
  // Indexed by the attribute's enumerator value, so the codes follow the order of TradedAttribute.
  constexpr int kCodes[kTradedAttributeCount] = {3, 5, 2, 6};
  return kCodes[attribute];
}

// The price of a step is that of the level rules: the class's primary
// attribute is cheaper for longer.
TEST_F(HeroChoices, AStepDownRefundsWhatTheSameStepUpCosts) {
  // base and current are pointers to members, so one loop reads the right pair of fields for each
  // attribute through h.*c.base.
  struct Case {
    int class_button;
    TradedAttribute attribute;
    int refund;  // of the first step down
    int16_t CharacterRecord::*base;
    int16_t CharacterRecord::*current;
  };
  const Case cases[] = {
      // Warrior strength 15 to 14: primary, below 19 costs 5.
      {3, TRADED_STRENGTH, 5, &CharacterRecord::strength_base, &CharacterRecord::strength},
      // Warrior charisma 3 to 2: not primary, below 9 costs 2.
      {3, TRADED_CHARISMA, 2, &CharacterRecord::charisma_base, &CharacterRecord::charisma},
      // Chief charisma 25 to 24: primary, below 26 costs 11.
      {2, TRADED_CHARISMA, 11, &CharacterRecord::charisma_base, &CharacterRecord::charisma},
      // Hunter agility 15 to 14: primary, below 19 costs 5.
      {1, TRADED_AGILITY, 5, &CharacterRecord::agility_base, &CharacterRecord::agility},
      // Merchant endurance 12 to 11: primary, below 13 costs 2.
      {0, TRADED_ENDURANCE, 2, &CharacterRecord::endurance_base, &CharacterRecord::endurance},
  };
  for (const Case& c : cases) {
    // The label is class button times ten plus the attribute's value.
    SCOPED_TRACE(c.class_button * 10 + c.attribute);
    choose_class(h, c.class_button);
    // Taken after choose_class, so each case starts from that class's value with experience at 0.
    const int16_t start = h.*c.base;
    ASSERT_TRUE(lower_attribute(h, c.attribute));
    // With experience at 0 before the step, the experience afterwards is exactly the refund.
    EXPECT_EQ(h.experience, c.refund);
    EXPECT_EQ(h.*c.base, start - 1);
    EXPECT_EQ(h.*c.current, start - 1);
    // The step up again costs the refund exactly.
    EXPECT_EQ(compute_advancement_cost(h, cost_code(c.attribute)), c.refund);
    ASSERT_TRUE(raise_attribute(h, c.attribute));
    // Raising spends exactly the refund: experience back at 0 and both values back at start, a
    // full round trip.
    EXPECT_EQ(h.experience, 0);
    EXPECT_EQ(h.*c.base, start);
    EXPECT_EQ(h.*c.current, start);
  }
}

TEST_F(HeroChoices, AnAttributeGoesDownToZeroAndNoFurther) {
  int32_t earned = 0;
  // The default agility is 3, so three steps reach 0, each adding a positive refund.
  for (int step = 0; step < 3; ++step) {
    ASSERT_TRUE(lower_attribute(h, TRADED_AGILITY)) << step;
    EXPECT_GT(h.experience, earned);
    earned = h.experience;
  }
  EXPECT_EQ(h.agility_base, 0);
  EXPECT_EQ(h.agility, 0);
  const CharacterRecord at_zero = h;
  // A fourth step at 0 is refused and, as the memcmp shows, changes nothing.
  EXPECT_FALSE(lower_attribute(h, TRADED_AGILITY));
  EXPECT_EQ(std::memcmp(&at_zero, &h, sizeof h), 0);
  // The points earned buy other attributes.
  EXPECT_TRUE(raise_attribute(h, TRADED_ENDURANCE));
  EXPECT_LT(h.experience, earned);
  EXPECT_EQ(h.endurance_base, 11);
}

TEST_F(HeroChoices, AStepDownAtTheTopOfTheExperiencesRangeStopsThere) {
  // A world file may give the hero any experience.
  h.experience = std::numeric_limits<int32_t>::max() - 1;
  const int16_t strength = h.strength_base;
  // A warrior strength step from 15 refunds 5, which would pass the largest int32_t; the step is
  // still taken and the experience stops at the maximum.
  ASSERT_TRUE(lower_attribute(h, TRADED_STRENGTH));
  EXPECT_EQ(h.strength_base, strength - 1);
  EXPECT_EQ(h.experience, std::numeric_limits<int32_t>::max());
}

TEST_F(HeroChoices, AStepTheRulesRefuseChangesNothing) {
  // While the rules refuse the step up, the step down that would refund
  // its price is refused too.
  h.effect_timer = 3;  // a timed effect holds the bases
  const CharacterRecord held = h;
  EXPECT_FALSE(lower_attribute(h, TRADED_STRENGTH));
  EXPECT_FALSE(raise_attribute(h, TRADED_STRENGTH));
  EXPECT_EQ(std::memcmp(&held, &h, sizeof h), 0);
}

TEST_F(HeroChoices, TheAttributeHelpTextsFollowTheRows) {
  // The ids 7 to 10 are the ones the screen test expects when hovering the attribute rows.
  EXPECT_EQ(traded_attribute_help(TRADED_CHARISMA), 7);
  EXPECT_EQ(traded_attribute_help(TRADED_STRENGTH), 8);
  EXPECT_EQ(traded_attribute_help(TRADED_AGILITY), 9);
  EXPECT_EQ(traded_attribute_help(TRADED_ENDURANCE), 10);
}

}  // namespace
}  // namespace orveld

// Apprentices: a specialist of the village takes its first free villager,
// who learns for as many village days as pass and then joins the party,
// with every reference to the moved records following them.

#include <gtest/gtest.h>

#include <limits>

#include "dialogue/dialogue_requests.h"
#include "dialogue/script_functions.h"
#include "economy/exchange.h"
#include "party_services_fixture.h"
#include "world/world_step.h"

namespace orveld::test {
namespace {

constexpr int32_t kDay = 23040;  // world steps in a village day
constexpr int32_t kStart = 1000;

class Apprentices : public PartyServices {
 protected:
  void SetUp() override {
    PartyServices::SetUp();
    village().roles[ROLE_ELDER].holder = 20;
  }
  static uint8_t craft_of(int32_t i) { return (characters[i].kind & KIND_CRAFT_MASK) >> kKindCraftShift; }
};

TEST_F(Apprentices, ASpecialistTakesTheFirstFreeVillager) {
  village().roles[ROLE_MERCHANT].holder = 21;
  world_step_counter = 777;
  interlocutor = 21;
  ASSERT_EQ(call_script_function(354), 1);
  // 20 is the elder and 21 the merchant himself: 22 is the first free one.
  EXPECT_EQ(craft_of(22), CRAFT_MERCHANT);
  EXPECT_EQ(+village().apprentice_start[CRAFT_MERCHANT - 1], 777);
  EXPECT_EQ(characters[22].orders, ORDER_THINK);
  // With 23 made the smith no villager is left free.
  village().roles[ROLE_SMITH].holder = 23;
  interlocutor = 23;
  world_step_counter = 900;
  ASSERT_EQ(call_script_function(354), 0);
  EXPECT_EQ(+village().apprentice_start[CRAFT_SMITH - 1], 0);
  expect_world_sound();
}

TEST_F(Apprentices, OnlyASpecialistTakesAnApprentice) {
  interlocutor = 22;
  EXPECT_EQ(call_script_function(354), 0);
  village().roles[ROLE_ELDER].holder = 22;  // the elder teaches no craft
  EXPECT_EQ(call_script_function(354), 0);
  EXPECT_EQ(craft_of(21), CRAFT_NONE);
  EXPECT_EQ(craft_of(23), CRAFT_NONE);
}

struct Lesson {
  const char* description;
  uint8_t craft;
  int16_t master;  // the master's skill; 0: no master in the village
  int16_t skill;
  int32_t steps;   // since the apprenticeship began
  int16_t learned;
};

void PrintTo(const Lesson& c, std::ostream* os) { *os << c.description; }

class ApprenticeLessons : public Apprentices, public ::testing::WithParamInterface<Lesson> {
 protected:
  static int16_t& skill_of(CharacterRecord& c, uint8_t craft) {
    switch (craft) {
      case CRAFT_HEALER: return c.healing_skill;
      case CRAFT_MERCHANT: return c.trade_skill;
      default: return c.smithing_skill;
    }
  }
};

TEST_P(ApprenticeLessons, TheSkillLearnedGoesWithTheApprenticeIntoTheParty) {
  const Lesson& k = GetParam();
  if (k.master != 0) {
    village().roles[k.craft].holder = 21;
    skill_of(characters[21], k.craft) = k.master;
  }
  characters[22].kind |= static_cast<uint8_t>(k.craft << kKindCraftShift);
  skill_of(characters[22], k.craft) = k.skill;
  village().apprentice_start[k.craft - 1] = kStart;
  world_step_counter = kStart + k.steps;
  interlocutor = 22;
  ASSERT_EQ(call_script_function(291), 1);
  EXPECT_EQ(characters[5].money, 1022);
  EXPECT_EQ(skill_of(characters[5], k.craft), k.learned);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ApprenticeLessons,
    ::testing::Values(Lesson{"within the first day nothing", CRAFT_HEALER, 300, 100, kDay - 1, 100},
                      Lesson{"a day with the healer", CRAFT_HEALER, 300, 100, kDay, 106},
                      Lesson{"ten days without a master hardly anything", CRAFT_HEALER, 0, 100, 10 * kDay, 100},
                      Lesson{"forty days without a master", CRAFT_HEALER, 0, 100, 40 * kDay, 101},
                      Lesson{"healing stops at 500", CRAFT_HEALER, 2000, 490, 10 * kDay, 500},
                      Lesson{"trade a point a day up to the master's", CRAFT_MERCHANT, 25, 20, 10 * kDay, 25},
                      Lesson{"trade a point a day", CRAFT_MERCHANT, 90, 20, 10 * kDay, 30},
                      Lesson{"trade without a master stops at 100", CRAFT_MERCHANT, 0, 95, 10 * kDay, 100},
                      Lesson{"smithing has no limit", CRAFT_SMITH, 2000, 900, 10 * kDay, 1230}),
    [](const auto& info) { return case_name(info.param.description); });

// The step counter is 32 bits and runs round from its top to its bottom; a
// day that spans the wrap (from a saved game near the top) is still a day.
TEST_F(Apprentices, ADayAcrossTheStepCountersWrapIsADay) {
  village().roles[ROLE_HEALER].holder = 21;
  characters[21].healing_skill = 300;
  characters[22].kind |= CRAFT_HEALER << kKindCraftShift;
  characters[22].healing_skill = 100;
  village().apprentice_start[CRAFT_HEALER - 1] = std::numeric_limits<int32_t>::max() - 100;
  world_step_counter = std::numeric_limits<int32_t>::min() + kDay - 101;
  interlocutor = 22;
  ASSERT_EQ(call_script_function(291), 1);
  EXPECT_EQ(characters[5].healing_skill, 106) << "as a day with the healer anywhere else";
}

TEST_F(Apprentices, TheApprenticeJoinsThePartyAndThePostsAfterHimFollow) {
  village().roles[ROLE_SMITH].holder = 23;
  characters[22].kind |= CRAFT_SMITH << kKindCraftShift;
  interlocutor = 22;
  ASSERT_EQ(call_script_function(291), 1);
  expect_world_sound();
  EXPECT_EQ(groups[0].member_count, 6);
  EXPECT_EQ(groups[village_group].member_count, 3);
  const CharacterRecord& joined = characters[5];
  EXPECT_EQ(joined.group, 0);
  EXPECT_EQ(joined.orders, ORDER_FOLLOW | ORDER_THINK);
  EXPECT_EQ(craft_of(5), CRAFT_SMITH) << "the craft stays";
  EXPECT_EQ(+village().roles[ROLE_SMITH].holder, 22);
  EXPECT_EQ(characters[22].money, 1023);
  EXPECT_EQ(interlocutor, 5);
  EXPECT_TRUE(dialogue_requests & DIALOGUE_REQUEST_SIDE_PANEL);
  run(40);
}

TEST_F(Apprentices, WithThePartyFullOnlyTheSkillIsLearned) {
  groups[0].capacity = 5;
  village().roles[ROLE_HEALER].holder = 21;
  characters[21].healing_skill = 300;
  characters[22].kind |= CRAFT_HEALER << kKindCraftShift;
  characters[22].healing_skill = 100;
  world_step_counter = kDay;
  interlocutor = 22;
  EXPECT_EQ(call_script_function(291), 0);
  EXPECT_EQ(characters[22].healing_skill, 106);
  EXPECT_EQ(groups[0].member_count, 5);
  EXPECT_EQ(groups[village_group].member_count, 4);
  expect_world_sound();
}

// The hero is nobody's apprentice: with him as the interlocutor nothing
// changes, and above all his record stays at his index.
TEST_F(Apprentices, TheHeroNeverFinishesAnApprenticeship) {
  village().roles[ROLE_HEALER].holder = 21;
  characters[21].healing_skill = 300;
  characters[0].kind |= CRAFT_HEALER << kKindCraftShift;  // world data may give him craft bits
  characters[0].healing_skill = 100;
  world_step_counter = 10 * kDay;
  interlocutor = 0;
  EXPECT_EQ(call_script_function(291), 0);
  EXPECT_EQ(hero, 0);
  EXPECT_EQ(characters[0].money, 1000);
  EXPECT_EQ(characters[0].healing_skill, 100);
  EXPECT_EQ(groups[0].member_count, 5);
  EXPECT_EQ(interlocutor, 0);
  expect_world_sound();
}

// Outside a village there is no master and no day counted: the apprentice
// joins with what he knew.
TEST_F(Apprentices, OutsideAVillageTheApprenticeJoinsHavingLearnedNothing) {
  village().roles[ROLE_HEALER].holder = 21;
  characters[21].healing_skill = 300;
  characters[22].kind |= CRAFT_HEALER << kKindCraftShift;
  characters[22].healing_skill = 100;
  world_step_counter = 10 * kDay;
  current_village = kNoVillage;
  interlocutor = 22;
  EXPECT_EQ(call_script_function(291), 1);
  EXPECT_EQ(characters[5].healing_skill, 100);
  expect_world_sound();
}

}  // namespace
}  // namespace orveld::test

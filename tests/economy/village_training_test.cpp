// The garrison's training: every 720 village steps each living person of the
// village group but the voivode buys a step of every base below his, paid
// in spent experience only, and the skills close in on his by how far the
// bases lagged.

#include <gtest/gtest.h>

#include <limits>

#include "economy/item_kinds.h"
#include "economy/village_services.h"
#include "village_fixture.h"
#include "world/character_values.h"

namespace orveld {
namespace {

class VillageTrainingTest : public test::VillageTest {
 protected:
  void SetUp() override {
    VillageTest::SetUp();
    CharacterRecord& v = add_holder(ROLE_VOIVODE, {.kind = CLASS_WARRIOR, .agility = 60});
    v.melee_skill = 100;
    v.bow_skill = 50;
  }
  // A member whose only base below the voivode's is agility 40.
  static CharacterRecord& recruit(uint8_t level) {
    CharacterRecord& m = characters[add_member({.kind = CLASS_BRAVE, .agility = 40})];
    m.level = level;
    m.melee_skill = 20;
    m.bow_skill = 10;
    m.experience = 7;
    return m;
  }
  static void steps(int32_t n) {
    for (int32_t i = 0; i < n; ++i) update_village_training(kVillage);
  }
};

// Agility 60 against 40 is a sum of 20: melee 20 + 80 / 20 + 1 = 25 and bow
// 10 + 40 / 20 + 1 = 13. At level 1 agility 40 is past the cap and stays;
// at level 13 it is bought for its price, without touching the experience.
TEST_F(VillageTrainingTest, TheSkillsCloseInByTheLagOfTheBasesAndABaseStepIsBought) {
  for (const uint8_t level : {1, 13}) {
    SCOPED_TRACE(level);
    groups[kGroup].member_count = 1;
    village().barracks_timer = 0;
    CharacterRecord& m = recruit(level);
    CharacterRecord priced = m;
    priced.experience += 1000;
    const int32_t price = compute_advancement_cost(priced, ATTR_AGILITY);
    EXPECT_EQ(price != 0, level == 13);
    steps(1);
    EXPECT_EQ(m.melee_skill, 25);
    EXPECT_EQ(m.bow_skill, 13);
    EXPECT_EQ(m.agility_base, price != 0 ? 41 : 40);
    EXPECT_EQ(m.agility, m.agility_base) << "the effective values follow";
    EXPECT_EQ(m.experience_spent, price);
    EXPECT_EQ(m.experience, 7);
    EXPECT_EQ(+village().barracks_timer, 720);
  }
}

TEST_F(VillageTrainingTest, APassComesEverySevenHundredAndTwentySteps) {
  CharacterRecord& m = recruit(1);
  village().barracks_timer = 3;
  steps(2);
  EXPECT_EQ(m.melee_skill, 20);
  steps(1);
  EXPECT_EQ(m.melee_skill, 25);
  steps(719);
  EXPECT_EQ(m.melee_skill, 25);
  steps(1);
  EXPECT_EQ(m.melee_skill, 29) << "25 + 75 / 20 + 1";

  village().barracks_timer = std::numeric_limits<int32_t>::min();  // from a file
  steps(1);
  EXPECT_EQ(m.melee_skill, 33);
  EXPECT_EQ(+village().barracks_timer, 720);
}

// Bases that meet the next level's minimums bring a level, even when
// nothing lags; the voivode himself, the dead, the dying and creatures do
// not train.
TEST_F(VillageTrainingTest, OnlyLivingPeopleOtherThanTheVoivodeTrain) {
  CharacterRecord& equal = characters[add_member(
      {.kind = CLASS_BRAVE, .agility = 60, .charisma = 20, .strength = 20, .endurance = 20})];
  CharacterRecord& dead = recruit(1);
  dead.kind |= DEAD;
  CharacterRecord& dying = recruit(1);
  dying.action = ACTION_DIE_UNARMED;
  CharacterRecord& creature = recruit(1);
  creature.body_set = 3;
  const CharacterRecord voivode = characters[village().roles[ROLE_VOIVODE].holder];
  steps(1);
  EXPECT_EQ(equal.level, 2);
  EXPECT_EQ(equal.melee_skill, 0) << "nothing lags: the skills stay";
  for (const CharacterRecord* m : {&dead, &dying, &creature}) EXPECT_EQ(m->melee_skill, 20);
  EXPECT_EQ(characters[village().roles[ROLE_VOIVODE].holder].melee_skill, voivode.melee_skill);
  EXPECT_EQ(characters[village().roles[ROLE_VOIVODE].holder].level, voivode.level);
}

TEST_F(VillageTrainingTest, AVacantPostStopsTheBarracksClock) {
  CharacterRecord& m = recruit(1);
  village().roles[ROLE_VOIVODE].holder = 0;
  village().barracks_timer = 1;
  steps(3);
  EXPECT_EQ(+village().barracks_timer, 1);
  EXPECT_EQ(m.melee_skill, 20);
}

}  // namespace
}  // namespace orveld

// The decision budget: three costly searches a world step, and turns taken
// in record order after the character that decided last.

#include "world/decision_budget.h"

#include <gtest/gtest.h>

#include "monster_fixture.h"
#include "world/character_actions.h"
#include "world/group_update.h"
#include "world/monster_ai.h"

namespace orveld {
namespace {

struct BudgetCase {
  const char* name;
  int32_t searches;
  int32_t last;
  int32_t character;
  bool admitted;
};

TEST(DecisionBudgetTest, AdmitsWhileFewerThanThreeSearchesAndAfterTheLastDecided) {
  const BudgetCase cases[] = {
      {"fresh step, nobody decided yet", 0, kNoCharacter, 0, true},
      {"two searches made", 2, kNoCharacter, 5, true},
      {"three searches made", 3, kNoCharacter, 5, false},
      {"more than three", 7, kNoCharacter, 5, false},
      {"after the last decided", 0, 4, 5, true},
      {"the last decided itself", 0, 5, 5, false},
      {"before the last decided", 0, 9, 5, false},
  };
  for (const BudgetCase& c : cases) {
    ai_searches_this_tick = c.searches;
    last_decided = c.last;
    EXPECT_EQ(can_run_decision(c.character), c.admitted) << c.name;
  }
  ai_searches_this_tick = 0;
  last_decided = kNoCharacter;
}

// Six attackers of kind 'C' that all need a decision; each decision starts a
// walk, which is one path search.
class TurnOrderTest : public test::MonsterTest {
 protected:
  void SetUp() override {
    MonsterTest::SetUp();
    add_party_member(0, {150, 80});
    GroupRecord& g = make_group(1, MONSTER_BOG_DWELLER, 10, 6, 140, 160, 70, 90);
    g.mode = GROUP_ATTACKING;
    for (int32_t i = 0; i < 6; ++i) {
      CharacterRecord& c = place(10 + i, {140 + 2 * i, 72}, 1, MONSTER_BOG_DWELLER);
      c.orders = ORDER_THINK;
      set_character_action(10 + i, ACTION_STAND);
    }
    // The last one waits in a walk with nowhere to go: not admitted, it freezes.
    characters[15].action = ACTION_WALK;
    characters[15].frame = 2;
    ai_searches_this_tick = 0;
    last_decided = kNoCharacter;
  }
};

TEST_F(TurnOrderTest, ThreePathSearchesUseUpTheStepAndTheNextStepGoesOn) {
  update_monster_group(1);
  EXPECT_EQ(ai_searches_this_tick, 3);
  EXPECT_EQ(last_decided, 12);
  for (int32_t i = 10; i < 13; ++i) {
    EXPECT_EQ(characters[i].action, ACTION_WALK) << i;
    EXPECT_EQ(characters[i].orders, ORDER_CHASE) << i;
    EXPECT_EQ(characters[i].target, character_number(0)) << i;
  }
  // Not admitted: the standing ones animate, the walking one stands still.
  for (int32_t i = 13; i < 15; ++i) {
    EXPECT_EQ(characters[i].action, ACTION_STAND) << i;
    EXPECT_EQ(characters[i].frame, 1) << i;
    EXPECT_NE(characters[i].orders & ORDER_THINK, 0) << i;
  }
  EXPECT_EQ(characters[15].action, ACTION_WALK);
  EXPECT_EQ(characters[15].frame, 2);

  // The next world step serves the members after the last one served.
  ai_searches_this_tick = 0;
  update_monster_group(1);
  EXPECT_EQ(last_decided, 15);
  for (int32_t i = 13; i < 16; ++i) {
    EXPECT_EQ(characters[i].orders, ORDER_CHASE) << i;
    EXPECT_EQ(characters[i].target, character_number(0)) << i;
  }
}

TEST_F(TurnOrderTest, AnAdmittedCalmMemberDoesNotAnimateButAWaitingStandingOneDoes) {
  groups[1].mode = GROUP_CALM;
  last_decided = 11;  // members 10 and 11 must wait for their turn
  update_monster_group(1);
  EXPECT_EQ(characters[10].frame, 1) << "not admitted, standing: it animates";
  EXPECT_EQ(characters[11].frame, 1);
  EXPECT_EQ(characters[12].frame, 0) << "admitted and calm: the decision returns 0";
  EXPECT_NE(characters[12].orders & ORDER_THINK, 0) << "a calm member keeps asking";
  EXPECT_EQ(last_decided, 15);
  EXPECT_EQ(characters[15].action, ACTION_STAND) << "calm members are put to stand";
  EXPECT_EQ(ai_searches_this_tick, 0);
}

// A world step that admitted nobody (everyone waiting comes before the last
// one served) hands the turn back to the first record: the next step serves
// members 10 to 12, whose walks use up its three searches.
TEST_F(TurnOrderTest, AStepThatServedNobodyStartsAgainAtTheFirstRecord) {
  last_decided = 15;
  update_groups();
  EXPECT_EQ(ai_searches_this_tick, 0);
  EXPECT_EQ(last_decided, kNoCharacter);
  for (int32_t i = 10; i < 15; ++i) EXPECT_EQ(characters[i].orders, ORDER_THINK) << i;
  update_groups();
  EXPECT_EQ(ai_searches_this_tick, 3);
  EXPECT_EQ(last_decided, 12);
  for (int32_t i = 10; i < 13; ++i) EXPECT_EQ(characters[i].orders, ORDER_CHASE) << i;
  EXPECT_EQ(characters[13].orders, ORDER_THINK);
}

}  // namespace
}  // namespace orveld

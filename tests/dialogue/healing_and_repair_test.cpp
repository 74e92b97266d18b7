// The healer and the smith at work from a conversation: hit points made
// whole and the healer learning from each wound, weapons and armour of the
// party repaired up to what the smith's skill allows and the smith learning
// from the wear mended.

#include <gtest/gtest.h>

#include <limits>

#include "economy/economy_tables.h"
#include "script_fixture.h"
#include "world/party.h"

namespace orveld::test {
namespace {

class HealingAndRepair : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    groups[0].member_count = groups[0].capacity = 3;
    for (int32_t i = 1; i < 3; ++i) characters[i] = fixtures::make_character({.kind = CLASS_WARRIOR});
    specialist = talk_to_villager();
  }
  CharacterRecord& master() { return characters[specialist]; }
  static uint16_t piece(uint8_t item_class, float wear, float wear_max) {
    const uint16_t n = new_item(item_class, 0);
    items[n].wear = wear;
    items[n].wear_max = wear_max;
    return n;
  }
  int32_t specialist = 0;
};

TEST_F(HealingAndRepair, TheHealerLearnsFromTheWoundHeBeforeHealingIt) {
  master().healing_skill = 50;
  characters[hero].hit_points = 1000;
  EXPECT_EQ(call_script_function(334), 1);
  EXPECT_EQ(characters[hero].hit_points, 1600);
  EXPECT_EQ(master().healing_skill, 59);  // 600 x 0.015 = 9
  EXPECT_TRUE(portrait_requests.test(static_cast<size_t>(hero)));
  // A hero in full health teaches nothing.
  EXPECT_EQ(call_script_function(334), 1);
  EXPECT_EQ(master().healing_skill, 59);
}

TEST_F(HealingAndRepair, ThePartyIsHealedInOrderTheDeadLeftAlone) {
  master().healing_skill = 50;
  characters[hero].hit_points = 1000;
  characters[1].hit_points = 1500;
  characters[2].hit_points = 0;
  characters[2].kind |= DEAD;
  EXPECT_EQ(call_script_function(335), 1);
  EXPECT_EQ(characters[1].hit_points, 1600);
  EXPECT_EQ(characters[2].hit_points, 0);
  EXPECT_FALSE(portrait_requests.test(2));
  EXPECT_EQ(master().healing_skill, 60);  // 50 + 9, then trunc(59 + 1.5)
  // Above the healer's usual 500 nothing holds him back here.
  master().healing_skill = 600;
  characters[1].hit_points = 1000;
  call_script_function(335);
  EXPECT_EQ(master().healing_skill, 609);
}

// The smith of skill 10 and the sword of 150 worn down to 90: he restores
// at most 100 in full and 7 tenths of the rest, 135, and learns 45 / 10 =
// 4.5, which leaves him at trunc(sqrt(104.5)) = 10.
TEST_F(HealingAndRepair, TheSmithsExample) {
  master().smithing_skill = 10;
  const uint16_t sword = piece(ITEM_BLADE, 90, 150);
  characters[hero].equipment[ITEM_BLADE] = sword;
  EXPECT_EQ(call_script_function(362), 1);
  EXPECT_EQ(items[sword].wear_max, 135.0f);
  EXPECT_EQ(items[sword].wear, 135.0f);
  EXPECT_EQ(master().smithing_skill, 10);
}

// The skill grows as he works, and the next piece is repaired with it;
// worn pieces in the backpack count, other items and the dead's do not.
TEST_F(HealingAndRepair, TheSmithRepairsWithTheSkillHeHasJustGained) {
  master().smithing_skill = 1;
  const uint16_t helmet = piece(ITEM_HELMET, 0, 20);  // limit 10: 10 + 10 x 0.7 = 17
  const uint16_t shield = piece(ITEM_SHIELD, 0, 60);  // limit 40 with skill 4: 40 + 14 = 54
  const uint16_t ring = piece(ITEM_RING, 1, 60);
  const uint16_t dead_axe = piece(ITEM_AXE, 1, 60);
  characters[1].equipment[ITEM_HELMET] = helmet;
  characters[1].backpack[0] = ring;
  characters[1].backpack[1] = shield;
  characters[2].equipment[ITEM_AXE] = dead_axe;
  characters[2].kind |= DEAD;
  call_script_function(362);
  EXPECT_EQ(items[helmet].wear, 17.0f);
  EXPECT_EQ(items[shield].wear, 54.0f);
  EXPECT_EQ(master().smithing_skill, 5);  // sqrt(1 + 17) = 4.2, then sqrt(16 + 54 / 4) = 5.4
  EXPECT_EQ(items[ring].wear, 1.0f);
  EXPECT_EQ(items[dead_axe].wear, 1.0f);
}

// A smith without skill makes nothing better than 7 tenths of a piece and
// learns nothing, without dividing by his skill; a repair may even lower
// the wear of a piece that was hardly worn.
TEST_F(HealingAndRepair, AnUnskilledSmithAndAHardlyWornPiece) {
  master().smithing_skill = 0;
  const uint16_t axe = piece(ITEM_AXE, 50, 100);
  characters[hero].equipment[ITEM_AXE] = axe;
  call_script_function(362);
  EXPECT_EQ(items[axe].wear, 70.0f);
  EXPECT_EQ(master().smithing_skill, 0);

  master().smithing_skill = 10;
  items[axe].wear = 140;
  items[axe].wear_max = 150;
  call_script_function(362);
  EXPECT_EQ(items[axe].wear, 135.0f);
}

// A piece from a saved game may hold any wear: one beyond measure teaches
// the smith all a skill can hold, and the next piece is repaired in full.
TEST_F(HealingAndRepair, APieceOfBoundlessWearLeavesTheSmithAtTheTopOfHisSkill) {
  for (const float boundless : {std::numeric_limits<float>::infinity(), 3e38f}) {
    SCOPED_TRACE(boundless);
    master().smithing_skill = 10;
    characters[hero].equipment[ITEM_AXE] = piece(ITEM_AXE, 0, boundless);
    const uint16_t helmet = piece(ITEM_HELMET, 0, 100);
    characters[hero].backpack[0] = helmet;
    EXPECT_EQ(call_script_function(362), 1);
    EXPECT_EQ(float{items[helmet].wear}, 100.0f);
    EXPECT_EQ(int32_t{master().smithing_skill}, std::numeric_limits<int16_t>::max());
  }
}

TEST_F(HealingAndRepair, WithoutAnInterlocutorNobodyWorks) {
  interlocutor = kNoCharacter;
  characters[hero].hit_points = 10;
  for (const int32_t n : {334, 335, 362}) EXPECT_EQ(call_script_function(n), 0) << n;
  EXPECT_EQ(characters[hero].hit_points, 10);
}

}  // namespace
}  // namespace orveld::test

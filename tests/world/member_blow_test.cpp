// A party member's blow landing: a wound with its recoil, a light wound, an
// evaded blow and a kill with what it pays. The striker always hits (agility
// 200 gives the hit chance trunc(100 - 0 / 1.5) = 100, and rand() % 101 never
// exceeds it) and, bare-handed with strength 28 and 1600 hit points, deals
// trunc(28 x 0.02 x 1600 x 0.0625) = 56; the ant wears no armour, so of the
// 56, 56 x 0.7 = 39.2 gets through and 56 x 0.3 = 16.8 is added to it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/random.h"
#include "platform/call_log.h"
#include "services/sound_effects.h"
#include "sound_test_support.h"
#include "world/character_actions.h"
#include "world/group_record.h"
#include "world/member_blow.h"
#include "world_simulation.h"

namespace orveld {
namespace {

class MemberBlowTest : public test::WorldSimulation {
 protected:
  void SetUp() override {
    WorldSimulation::SetUp();
    make_party({{100, 50}});
    CharacterRecord& x = characters[0];
    x.agility = x.agility_base = 200;
    x.strength = x.strength_base = 28;
    x.endurance = x.endurance_base = 21;
    x.level = 3;
    x.facing = DIR_E;
    x.orders = ORDER_CHASE | ORDER_CLOSE_IN;
    x.target = static_cast<int16_t>(character_number(10));
    set_character_action(0, ACTION_STRIKE);
    make_group(CREATURE_GROUP | MONSTER_GIANT_ANT, 10, {{100, 51}}, CREATURE | MONSTER_GIANT_ANT);
    set_character_action(10, ACTION_STAND);
    random_seed(kSeed);
  }

  static std::vector<std::string> loot_drops() {
    std::vector<std::string> out;
    for (const std::string& entry : platform::call_log())
      if (entry.starts_with("drop_character_loot")) out.push_back(entry);
    return out;
  }

  platform::CallLogRecording recording;
};

struct BlowCase {
  const char* name;
  int16_t endurance;
  int16_t agility;
  int8_t facing;  // the ant's
  int16_t hit_points_after;
  uint8_t action_after;
  int32_t draws;  // the hit roll, and the evasion roll when the two face each other
};

// Endurance 10: trunc(16 x ((16.8 + 39.2) / 10 + 1)) = trunc(105.6) = 105,
// at least 48: a wound, the ant recoils. Endurance 50: trunc(16 x 2.12) = 33,
// a light wound. Facing west toward the striker facing east, the two face
// each other and agility 202 evades every blow (rand() % 101 <= trunc(101)).
constexpr BlowCase kBlows[] = {
    {"wound", 10, 0, DIR_E, 400 - 105, ACTION_RECOIL, 1},
    {"light_wound", 50, 0, DIR_E, 400 - 33, ACTION_STAND, 1},
    {"evaded", 10, 202, DIR_W, 400, ACTION_STAND, 2},
};

class MemberBlowCaseTest : public MemberBlowTest, public ::testing::WithParamInterface<BlowCase> {};

TEST_P(MemberBlowCaseTest, TheBlowGoesOn) {
  const BlowCase& b = GetParam();
  CharacterRecord& t = characters[10];
  t.endurance = t.endurance_base = b.endurance;
  t.agility = t.agility_base = b.agility;
  t.facing = b.facing;
  t.hit_points = 400;
  EXPECT_EQ(land_member_blow(0, 10), 0);
  EXPECT_EQ(t.hit_points, b.hit_points_after);
  EXPECT_EQ(t.action, b.action_after);
  EXPECT_EQ(characters[0].target, character_number(10));
  EXPECT_EQ(characters[0].action, ACTION_STRIKE);
  EXPECT_EQ(characters[0].experience, 0);
  EXPECT_TRUE(loot_drops().empty());
  const int32_t next = random_next();
  random_seed(kSeed);
  for (int32_t n = 0; n < b.draws; ++n) random_next();
  EXPECT_EQ(random_next(), next) << "the blow drew " << b.draws << " numbers";
}

INSTANTIATE_TEST_SUITE_P(Blows, MemberBlowCaseTest, ::testing::ValuesIn(kBlows),
                         [](const auto& info) { return std::string(info.param.name); });

// An evaded blow is heard at the ant's cell, beside the striker.
TEST_F(MemberBlowTest, AnEvadedBlowIsHeardAtTheTargetsCell) {
  test::make_every_sound_playable();
  CharacterRecord& t = characters[10];
  t.agility = t.agility_base = 202;
  t.facing = DIR_W;
  EXPECT_EQ(land_member_blow(0, 10), 0);
  EXPECT_EQ(test::heard_ids(backend.headless_sound()), std::vector<int32_t>{SOUND_EVADED});
  EXPECT_EQ(t.hit_points, 1600);
}

// The last 105 hit points go: the ant dies. Its fighting strength, taken
// before, is trunc(0.2 x 0 + 0.3 x 20 + 0.3 x 10) = 9: the striker earns
// 9 / 4 = 2 experience and 9 melee skill, and the loot is dropped by that
// strength and the striker's level 3.
TEST_F(MemberBlowTest, AKillPaysTheStrikerAndDropsTheLoot) {
  CharacterRecord& t = characters[10];
  t.endurance = t.endurance_base = 10;
  t.strength = t.strength_base = 20;
  t.hit_points = 105;
  t.orders = ORDER_THINK | ORDER_CHASE;
  EXPECT_EQ(land_member_blow(0, 10), 1);
  EXPECT_EQ(t.hit_points, 0);
  EXPECT_EQ(t.orders, 0);
  EXPECT_EQ(t.action, ACTION_DIE);
  const CharacterRecord& x = characters[0];
  EXPECT_EQ(x.experience, 2);
  EXPECT_EQ(x.melee_skill, 9);
  EXPECT_EQ(x.target, 0);
  EXPECT_EQ(x.orders, ORDER_THINK | ORDER_CHASE) << "close-in ends, the member decides again";
  EXPECT_EQ(x.action, ACTION_STAND);
  EXPECT_EQ(loot_drops(), std::vector<std::string>{"drop_character_loot 10,9,3"});
}

// An unarmed victim dies with its weapons sheathed.
TEST_F(MemberBlowTest, AnUnarmedVictimDiesUnarmed) {
  CharacterRecord& t = characters[10];
  t.flags = 0;
  t.endurance = t.endurance_base = 10;
  t.hit_points = 1;
  EXPECT_EQ(land_member_blow(0, 10), 1);
  EXPECT_EQ(t.action, ACTION_DIE_UNARMED);
}

}  // namespace
}  // namespace orveld

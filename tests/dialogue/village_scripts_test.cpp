// The village of the current map in the dialogue functions: its flags,
// treasury, specialists, free villagers and turning hostile; the party's
// room and the interlocutor's standing; and outside a village every
// function that needs one refuses and changes nothing.

#include <gtest/gtest.h>

#include <vector>

#include "common/state_registry.h"
#include "economy/economy_tables.h"
#include "script_fixture.h"

namespace orveld::test {
namespace {

using VillageScripts = ScriptTest;

std::vector<uint64_t> world_digest() {
  std::vector<uint64_t> out;
  for (const RegisteredState& entry : registered_states()) out.push_back(state_digest(entry));
  return out;
}

// A village where each of these functions would act: a rich hero with a
// healer fit for the post in the party, a specialist talked to, a free
// villager, posts held and vacant, buildings ready to start, a treasury.
TEST_F(VillageScripts, OutsideAVillageEveryFunctionNeedingOneRefusesAndChangesNothing) {
  characters[hero].money = 1000;
  groups[0].member_count = groups[0].capacity = 2;
  groups[0].target_size = 10;
  characters[1] = fixtures::make_character({.kind = CLASS_WARRIOR});
  characters[1].healing_skill = 200;
  groups[kGroup].capacity = 10;
  add_member({.kind = CLASS_BRAVE});  // free to be an apprentice
  talk_to_villager();
  characters[interlocutor].building_skill = 9;
  village().roles[ROLE_HEALER].holder = static_cast<uint16_t>(interlocutor);
  village().roles[ROLE_VOIVODE].holder = static_cast<uint16_t>(interlocutor);
  village().treasury = 50;
  village().flags = VILLAGE_DEBT | VILLAGE_INDEPENDENT;
  village().extra_buildings = 1;
  village().joint_buildings = 2;
  for (BuildingSlot& slot : village().buildings) slot = {.kind = 3, .stage = 0, .map_object = 0, .unused = {}, .timer = 0};
  village().buildings[8].stage = BUILDING_COMPLETE;
  current_village = kNoVillage;

  const std::vector<uint64_t> before = world_digest();
  for (const int32_t n : {282, 283, 284, 302, 304, 311, 312, 314, 315, 316, 317, 319, 320, 321, 322, 323, 326,
                          327, 328, 332, 333, 336, 337, 338, 339, 340, 341, 342, 343, 346, 354, 355, 356, 357,
                          358, 359, 360, 361, 365}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(call_script_function(n), 0);
    EXPECT_EQ(world_digest(), before);
  }
  current_village = kVillage;
  for (const int32_t n : {302, 304, 311, 312, 314, 326, 327, 328, 333, 336, 337, 355}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(call_script_function(n), 1) << "in the village it holds";
  }
}

TEST_F(VillageScripts, ASpecialistsPostIsHeldOnlyByAHolder) {
  talk_to_villager();
  const struct { int32_t number; VillageRole role; } posts[] = {
      {314, ROLE_HEALER}, {319, ROLE_SMITH}, {321, ROLE_MERCHANT}, {304, ROLE_VOIVODE}};
  for (const auto& post : posts) {
    SCOPED_TRACE(post.number);
    EXPECT_EQ(call_script_function(post.number), 0);
    village().roles[post.role].holder = static_cast<uint16_t>(interlocutor);
    EXPECT_EQ(call_script_function(post.number), 1);
  }
}

TEST_F(VillageScripts, AVillagerTurnsHisVillageHostileACreatureOnlyItsPack) {
  talk_to_villager();
  village().flags = VILLAGE_DEBT;
  EXPECT_EQ(call_script_function(274), 1);
  EXPECT_EQ(groups[kGroup].mode, GROUP_ATTACKING);
  EXPECT_EQ(village().flags, VILLAGE_DEBT | VILLAGE_HOSTILE | VILLAGE_FOREIGN | VILLAGE_INDEPENDENT);

  groups[7] = GroupRecord{};
  groups[7].kind = CREATURE_GROUP | 'A';
  characters[50] = fixtures::make_character({.kind = CREATURE | 'A', .group = 7});
  interlocutor = 50;
  village().flags = 0;
  EXPECT_EQ(call_script_function(274), 1);
  EXPECT_EQ(groups[7].mode, GROUP_ATTACKING);
  EXPECT_EQ(village().flags, 0);

  characters[50].group = 250;  // a group byte past the table
  EXPECT_EQ(call_script_function(274), 0);
}

TEST_F(VillageScripts, TheVillageBecomesThePrincesAgainWithAnEmptyTreasury) {
  village().flags = 0xFF;
  village().week_clock = 500;
  village().treasury = 40;
  EXPECT_EQ(call_script_function(365), 1);
  EXPECT_EQ(village().flags, 0xFF & ~0x15);
  EXPECT_EQ(+village().week_clock, 0);
  EXPECT_EQ(+village().treasury, 0);
  EXPECT_EQ(call_script_function(311), 0);
}

// A free villager is a living person of the village, not in training and
// holding no post; an independent village lends one only to a hero with 100.
TEST_F(VillageScripts, AFreeVillagerIsALivingPersonWithoutCraftOrPost) {
  const int32_t elder = add_member({.kind = CLASS_BRAVE});
  village().roles[ROLE_ELDER].holder = static_cast<uint16_t>(elder);
  const int32_t pupil = add_member({.kind = CLASS_BRAVE | (CRAFT_SMITH << kKindCraftShift)});
  const int32_t dead = add_member({.kind = CLASS_BRAVE});
  characters[dead].kind |= DEAD;
  const int32_t creature = add_member({.kind = CREATURE | 'Q'});
  characters[creature].body_set = 5;
  EXPECT_EQ(call_script_function(336), 0);
  characters[pupil].kind = CLASS_BRAVE;
  EXPECT_EQ(call_script_function(336), 1);
  village().flags = VILLAGE_INDEPENDENT;
  characters[hero].money = 99;
  EXPECT_EQ(call_script_function(336), 0);
  characters[hero].money = 100;
  EXPECT_EQ(call_script_function(336), 1);
}

// Asked only as a condition, the test still sets the party's target size
// to the hero's charisma rank.
TEST_F(VillageScripts, ThePartyIsFullAtItsCharismaRank) {
  groups[0].target_size = 7;
  EXPECT_EQ(call_script_function(349), 1);  // one member, a rank of 1
  EXPECT_EQ(groups[0].target_size, 1);
  characters[hero].charisma = 60;
  EXPECT_EQ(call_script_function(349), 0);
  EXPECT_GT(groups[0].target_size, 1);
}

TEST_F(VillageScripts, TheInterlocutorsStanding) {
  talk_to_villager({.kind = CLASS_BRAVE});
  CharacterRecord& c = characters[interlocutor];
  const std::vector<int32_t> numbers = {350, 351, 352, 353};
  const auto answers = [&numbers] {
    std::vector<int32_t> out;
    for (const int32_t n : numbers) out.push_back(call_script_function(n));
    return out;
  };
  EXPECT_EQ(answers(), (std::vector<int32_t>{0, 0, 0, 0}));
  c.group = 0;
  c.hit_points = 800;
  c.level = 4;
  c.kind |= CRAFT_MERCHANT << kKindCraftShift;
  EXPECT_EQ(answers(), (std::vector<int32_t>{1, 1, 1, 1}));
  interlocutor = kNoCharacter;
  EXPECT_EQ(answers(), (std::vector<int32_t>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace orveld::test

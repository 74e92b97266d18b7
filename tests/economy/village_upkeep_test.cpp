// The world upkeep: the groups every 16th world step, the villages at phase
// 9: defenders, surrender, income, workers, and the specialists' turn.

#include "economy/village_upkeep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "common/step_trace.h"
#include "economy/economy_tables.h"
#include "fixtures/records.h"
#include "platform/call_log.h"
#include "services/video_clips.h"
#include "world/cell_grid.h"
#include "world/character_actions.h"
#include "world/character_fixture.h"
#include "world/character_values.h"
#include "world/party.h"
#include "world/world_step.h"

namespace orveld {
namespace {

constexpr int32_t kMap = 3;
constexpr int32_t kGroup = 2;
constexpr int32_t kFirstVillager = 20;

class VillageUpkeep : public test::CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    current_map = kMap;
    hero = 0;
    party_group = 0;
    groups[0] = fixtures::party_group_record(1, 10, 10, kMap);
    place(0, {10, 10}, 0);
    villages[0] = fixtures::village_on(kMap, kGroup);
    set_villagers(4);
    enable_step_trace(true);
    set_step_observer([this](const std::string& s) { steps.push_back(s); });
  }

  /// The village group: `count` standing people of the first people.
  void set_villagers(int32_t count) {
    std::vector<Cell> cells;
    for (int32_t i = 0; i < count; ++i) cells.push_back({40, 10 + 2 * i});
    fixtures::place_group(kGroup, VILLAGE_GROUP, kMap, kFirstVillager, cells, CLASS_BRAVE);
  }
  /// The upkeep of the world step `counter`, its steps kept in `steps`.
  void upkeep_at(int32_t counter) {
    steps.clear();
    world_step_counter = counter;
    update_world_upkeep();
  }
  bool noted(const std::string& step) const {
    return std::find(steps.begin(), steps.end(), step) != steps.end();
  }

  std::vector<std::string> steps;
};

// Step 16 keeps the groups, step 25 the villages, and the steps between
// nothing.
TEST_F(VillageUpkeep, GroupsEvery16thStepAndVillagesAtPhase9) {
  villages[0].flags = 0;  // the prince's: its week clock runs
  for (int32_t counter = 16; counter <= 31; ++counter) {
    SCOPED_TRACE(counter);
    const int32_t week = villages[0].week_clock;
    upkeep_at(counter);
    EXPECT_EQ(noted("update_member_upkeep 0"), counter == 16);
    EXPECT_EQ(noted("update_village_healer 0"), counter == 25);
    EXPECT_EQ(+villages[0].week_clock, week + (counter == 25 ? 1 : 0));
    if (counter != 16 && counter != 25) {
      EXPECT_TRUE(steps.empty());
    }
  }
}

// Creature groups get their mode on the current map and their upkeep on
// any; other groups' living members get theirs, and a poisoned member of
// the party has its portrait drawn again.
TEST_F(VillageUpkeep, TheGroupUpkeepKeepsEachGroupByItsKind) {
  groups[0].member_count = 3;
  place(1, {10, 12}, 0).poison = 5;
  place(2, {10, 14}, 0);
  characters[2].action = ACTION_DIE;
  characters[kFirstVillager].poison = 5;
  characters[kFirstVillager + 1].kind |= DEAD;
  fixtures::place_group(5, CREATURE_GROUP | 'A', kMap, 50, {{60, 10}}, CREATURE | 'A');
  fixtures::place_group(6, CREATURE_GROUP | 'B', kMap + 1, 60, {}, CREATURE | 'B');
  groups[6].first_member = 60;
  upkeep_at(32);
  EXPECT_EQ(steps, (std::vector<std::string>{
                       "update_member_upkeep 0", "update_member_upkeep 1", "update_member_upkeep 20",
                       "update_member_upkeep 22", "update_member_upkeep 23",
                       "update_monster_group_mode 5", "update_monster_group_upkeep 5",
                       "update_monster_group_upkeep 6"}));
  EXPECT_TRUE(portrait_requests.test(1));
  EXPECT_EQ(portrait_requests.count(), 1u);
}

// Income every 10080 village steps: trunc(extra x 20 x sqrt(hero's trade)
// + members x 5 + 1 + treasury); a negative trade skill from a file earns
// as none; an independent village earns nothing and its clock stands.
TEST_F(VillageUpkeep, TheWeeklyIncomeFollowsBuildingsTradeAndPeople) {
  set_villagers(10);
  const struct {
    const char* what;
    uint8_t flags;
    int16_t trade;
    int32_t treasury, week_clock;
  } cases[] = {
      {"the prince's village", 0, 25, 1000 + 251, 0},
      {"a negative skill", 0, -25, 1000 + 51, 0},
      {"an odd root", VILLAGE_DEBT, 20, 1000 + 229, 0},  // 40 x 4.47.. = 178.8..
      {"an independent village", VILLAGE_INDEPENDENT, 25, 1000, 10079},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    VillageRecord& v = villages[0];
    v.extra_buildings = 2;
    v.flags = c.flags;
    v.treasury = 1000;
    v.week_clock = 10079;
    characters[hero].trade_skill = c.trade;
    upkeep_at(9);
    EXPECT_EQ(+v.treasury, c.treasury);
    EXPECT_EQ(+v.week_clock, c.week_clock);
  }
  villages[0].flags = 0;
  villages[0].week_clock = 10000;
  upkeep_at(9);
  EXPECT_EQ(+villages[0].week_clock, 10001);
}

// A clock from a saved game at the top of its range has run past the week:
// the income is paid and the clock starts again.
TEST_F(VillageUpkeep, AWeekClockAtTheTopOfItsRangePaysAndStartsAgain) {
  set_villagers(10);
  villages[0].extra_buildings = 2;
  villages[0].treasury = 1000;
  villages[0].week_clock = std::numeric_limits<int32_t>::max();
  characters[hero].trade_skill = 25;
  upkeep_at(9);
  EXPECT_EQ(int32_t{villages[0].treasury}, 1000 + 251);
  EXPECT_EQ(int32_t{villages[0].week_clock}, 0);
}

// The step counter is 32 bits, as in a saved game's head, and runs round from
// its top to its bottom; the upkeep keeps its phases across the wrap, read
// from the unsigned count (the bottom is a multiple of 16: the groups' phase,
// and the villages' nine steps on).
TEST_F(VillageUpkeep, TheStepCounterRunsRoundFromItsTopAndKeepsItsPhases) {
  constexpr int32_t kBottom = std::numeric_limits<int32_t>::min();
  world_step_counter = std::numeric_limits<int32_t>::max();
  for (int32_t n = 0; n <= 9; ++n) {
    steps.clear();
    run_world_step();
    EXPECT_EQ(world_step_counter, kBottom + n);
    EXPECT_EQ(noted("update_member_upkeep 0"), n == 0) << n;
    EXPECT_EQ(noted("update_village_healer 0"), n == 9) << n;
  }
}

// Without living people a village is nobody's enemy and pays the prince
// from then on.
TEST_F(VillageUpkeep, AVillageWithoutDefendersBecomesThePrinces) {
  VillageRecord& v = villages[0];
  v.flags = VILLAGE_HOSTILE | VILLAGE_FOREIGN | VILLAGE_INDEPENDENT | VILLAGE_DEBT;
  v.week_clock = 500;
  groups[kGroup].map = kMap + 1;  // away from the party: its mode is the upkeep's alone
  groups[kGroup].mode = GROUP_ATTACKING;
  for (int32_t i = 0; i < 4; ++i) characters[kFirstVillager + i].kind |= DEAD;
  upkeep_at(9);
  EXPECT_EQ(v.flags, VILLAGE_DEBT);
  EXPECT_EQ(groups[kGroup].mode, GROUP_CALM);
  EXPECT_EQ(+v.week_clock, 1);
}

// Workers: the living people less those in training and the posts held,
// none in war. A step that starts a work leaves no time for drill.
TEST_F(VillageUpkeep, TheWorkersAreThePeopleWithoutTrainingOrPost) {
  const struct {
    const char* what;
    int32_t in_training, posts;
    uint8_t mode;
    int16_t timer;  // of the ruin rebuilt, 24 x 60 / workers; 0 when none
  } cases[] = {
      {"all four", 0, 0, GROUP_CALM, 360},
      {"one in training, one post", 1, 1, GROUP_CALM, 720},
      {"all busy", 2, 2, GROUP_CALM, 0},
      {"in war", 0, 0, GROUP_ATTACKING, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    set_villagers(4);
    groups[kGroup].map = kMap + 1;  // away from the party: its mode stays as given
    groups[kGroup].mode = c.mode;
    VillageRecord& v = villages[0];
    for (int32_t i = 0; i < c.in_training; ++i)
      characters[kFirstVillager + i].kind |= static_cast<uint8_t>(CRAFT_SMITH << kKindCraftShift);
    for (int32_t r = 0; r < kRoleSlots; ++r) v.roles[r].holder = r < c.posts ? kFirstVillager + 3 : 0;
    v.buildings[0] = {0, BUILDING_RUIN, 0, {0, 0}, 0};
    upkeep_at(9);
    EXPECT_EQ(+v.buildings[0].timer, c.timer);
    EXPECT_EQ(noted("update_village_training 0"), c.timer == 0);
    EXPECT_TRUE(noted("update_village_smith 0"));
  }
}

// The village group's mode is kept only while it is on the current map.
TEST_F(VillageUpkeep, TheVillageModeIsKeptOnlyOnTheCurrentMap) {
  upkeep_at(9);
  EXPECT_TRUE(noted("update_village_group_mode 0"));
  groups[kGroup].map = kMap + 1;
  upkeep_at(9);
  EXPECT_FALSE(noted("update_village_group_mode 0"));
  EXPECT_TRUE(noted("update_village_healer 0"));
}

class VillageSurrender : public VillageUpkeep {
 protected:
  void SetUp() override {
    VillageUpkeep::SetUp();
    villages[0].flags = VILLAGE_HOSTILE | VILLAGE_FOREIGN | VILLAGE_INDEPENDENT;
    villages[0].treasury = 300;
    villages[0].week_clock = 40;
    groups[kGroup].map = kMap + 1;  // its mode is the upkeep's alone
    groups[kGroup].mode = GROUP_ATTACKING;
    return_state = 7;
    set_strength(characters[hero], 300);
  }
  // A human without equipment whose fighting strength is `strength`
  // (0.3 x strength, the rest 0).
  static void set_strength(CharacterRecord& c, int32_t strength) {
    c.agility = c.agility_base = 0;
    c.endurance = c.endurance_base = 0;
    c.strength = c.strength_base = static_cast<int16_t>(strength * 10 / 3 + 1);
    ASSERT_EQ(compute_fighting_strength(c), strength);
  }
  // The defenders: villager 0 holds the whole strength, the others none.
  void set_defenders(int32_t strength) {
    set_strength(characters[kFirstVillager], strength);
    for (int32_t i = 1; i < 4; ++i) set_strength(characters[kFirstVillager + i], 0);
  }
  static int32_t clips_played() {
    int32_t n = 0;
    for (const auto& e : platform::call_log()) n += e.ends_with("VIDEO\\DEFEAT3.FLM");
    return n;
  }
  platform::CallLogRecording recording;
};

// 300 against 150 is 2.0: surrender; against 151 the fight goes on. A
// village with no strength left yields to any strength; a party without
// strength never wins it.
TEST_F(VillageSurrender, APartyTwiceAsStrongAsTheDefendersWinsTheVillage) {
  const struct {
    int32_t party, defenders;
    bool surrenders;
  } cases[] = {{300, 150, true}, {300, 151, false}, {1, 0, true}, {0, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.party) + " against " + std::to_string(c.defenders));
    villages[0].flags = VILLAGE_INDEPENDENT;
    groups[kGroup].mode = GROUP_ATTACKING;
    set_strength(characters[hero], c.party);
    set_defenders(c.defenders);
    upkeep_at(9);
    EXPECT_EQ((villages[0].flags & VILLAGE_SURRENDERED) != 0, c.surrenders);
  }
}

// The surrender ends the fight on both sides, makes the village the
// prince's for good, asks for its message and plays its clip, which ends
// in the game.
TEST_F(VillageSurrender, TheSurrenderEndsTheFightWithItsMessageAndClip) {
  set_defenders(100);
  CharacterRecord& dying = characters[kFirstVillager + 1];
  set_character_action(kFirstVillager + 1, ACTION_DIE);
  CharacterRecord& fighter = characters[kFirstVillager + 2];
  fighter.target = character_number(hero);
  fighter.orders = ORDER_CHASE;
  characters[hero].target = character_number(kFirstVillager + 2);
  characters[hero].orders = ORDER_CHASE;
  upkeep_at(9);

  const VillageRecord& v = villages[0];
  EXPECT_EQ(v.flags, VILLAGE_SURRENDERED);
  EXPECT_EQ(+v.treasury, 0);
  EXPECT_EQ(+v.week_clock, 1) << "no longer independent, it pays from this step on";
  EXPECT_EQ(groups[kGroup].mode, GROUP_CALM);
  EXPECT_TRUE(is_dead(dying));
  EXPECT_EQ(dying.frame, dying.frame_count - 1);
  EXPECT_EQ(cell_occupant({dying.row, dying.col}), 0);
  EXPECT_EQ(fighter.target, 0);
  EXPECT_EQ(fighter.orders & ORDER_CHASE, 0);
  EXPECT_EQ(characters[hero].target, 0);
  EXPECT_EQ(characters[hero].orders & ORDER_CHASE, 0);
  EXPECT_EQ(village_requests, VILLAGE_REQUEST_SURRENDER);
  EXPECT_EQ(return_state, 0);
  EXPECT_EQ(clips_played(), 1);

  // Never a second time: the village may fight again, but its treasury and
  // flags stay and no clip plays.
  groups[kGroup].mode = GROUP_ATTACKING;
  villages[0].treasury = 77;
  reset_village_requests();
  upkeep_at(9);
  EXPECT_EQ(+villages[0].treasury, 77);
  EXPECT_EQ(village_requests, 0);
  EXPECT_EQ(clips_played(), 1);
}

}  // namespace
}  // namespace orveld

// The creature AI: decisions by creature kind and group mode, the chase
// mend, and the member actions of a group's world step.

#include "world/monster_ai.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/random.h"
#include "economy/ground_piles.h"
#include "economy/item_fixtures.h"
#include "monster_fixture.h"
#include "platform/call_log.h"
#include "sound_test_support.h"
#include "world/cell_grid.h"
#include "world/character_actions.h"
#include "world/decision_budget.h"
#include "world/world_test_support.h"

namespace orveld {
namespace {

using test::kPartyGroup;

using test::kCreatureFrames;

class MonsterAiTest : public test::MonsterTest {
 protected:
  // The party: the hero at (100, 50), a second member at (106, 50).
  // Group 1, attacking the party: the subject (index 10) at (110, 50) and a
  // mate (11) at (120, 50) that chases the second party member.
  void build_world(uint8_t kind, uint8_t flags = ARMED) {
    reset_cell_grid_state();
    add_party_member(0, {100, 50});
    add_party_member(1, {106, 50});
    GroupRecord& g = make_group(1, MONSTER_GIANT_ANT, 10, 2, 90, 130, 40, 60);
    g.mode = GROUP_ATTACKING;
    CharacterRecord& c = place(10, {110, 50}, 1, kind);
    c.flags = flags;
    c.orders = ORDER_THINK;
    CharacterRecord& mate = place(11, {120, 50}, 1, MONSTER_GIANT_ANT);
    mate.orders = ORDER_CHASE;
    mate.target = static_cast<int16_t>(character_number(1));
    ai_searches_this_tick = 0;
  }
};

struct KindCase {
  uint8_t kind;
  uint8_t flags;
  int32_t result;
  int32_t prey;  // kNone: no chase started
};

TEST_F(MonsterAiTest, AttackingMembersPickTheirPreyByKind) {
  std::vector<KindCase> cases;
  for (uint8_t k : {'A', 'M', 'O'}) cases.push_back({k, ARMED, 1, 1});  // the mate's prey
  for (uint8_t k : {'C', 'E', 'F', 'L', 'U'}) cases.push_back({k, ARMED, 1, 0});  // nobody's prey
  for (uint8_t k : {'B', 'G', 'H', 'I', 'J', 'K', 'N', 'P', 'T', 'V'}) {
    cases.push_back({k, ARMED, 1, 1});  // the nearest
  }
  cases.push_back({CLASS_WARRIOR, ARMED, 1, 1});  // an armed human without a bow: the nearest
  for (uint8_t k : {'D', 'W', 'Q', 'R', 'S'}) cases.push_back({k, ARMED, 1, kNone});
  for (const KindCase& k : cases) {
    build_world(k.kind, k.flags);
    const CharacterRecord& c = characters[10];
    EXPECT_EQ(decide_monster_action(10), k.result) << k.kind;
    if (k.prey == kNone) {
      EXPECT_EQ(c.target, 0) << k.kind;
      EXPECT_EQ(c.action, ACTION_STAND) << k.kind;
      EXPECT_EQ(c.orders, ORDER_THINK) << k.kind << ": it asks again next time";
    } else {
      EXPECT_EQ(c.target, character_number(k.prey)) << k.kind;
      EXPECT_EQ(c.action, ACTION_WALK) << k.kind;
      EXPECT_EQ(c.orders, ORDER_CHASE) << k.kind;
      EXPECT_EQ(dest_of(c), cell_of(characters[k.prey]))
          << k.kind;
    }
  }
}

TEST_F(MonsterAiTest, AnUnarmedHumanFirstArmsItself) {
  build_world(CLASS_WARRIOR, 0);
  EXPECT_EQ(decide_monster_action(10), 1);
  EXPECT_NE(characters[10].flags & ARMED, 0);
  EXPECT_EQ(characters[10].target, 0);
  EXPECT_EQ(ai_searches_this_tick, 1) << "re-equipping is a costly search";
}

TEST_F(MonsterAiTest, AnUnarmedHumanPutsOnTheBowAndArrowsItCarries) {
  build_world(CLASS_WARRIOR, 0);
  CharacterRecord& c = characters[10];
  c.agility = c.agility_base = 20;  // the short bow asks for 15
  c.backpack[0] = test::store_item(7, fixtures::item_of(ITEM_ARROWS, 30));
  c.backpack[1] = test::store_item(8, fixtures::item_of(ITEM_BOW, 6));
  EXPECT_EQ(decide_monster_action(10), 1);
  EXPECT_EQ(c.quiver, 7);
  EXPECT_EQ(c.equipment[ITEM_BOW], 8);
  EXPECT_EQ(c.backpack[0], 0);
  EXPECT_EQ(c.weapon_slot, 1);
}

TEST_F(MonsterAiTest, ArchersPlayTheFirstFrameOfTheirStartUpInsteadOfDeciding) {
  build_world(MONSTER_SKELETON);
  set_character_action(10, ACTION_SHOOT);
  characters[10].orders = ORDER_THINK;
  EXPECT_EQ(decide_monster_action(10), 0);
  EXPECT_EQ(characters[10].frame, 1);
  EXPECT_EQ(characters[10].orders, 0);
  EXPECT_EQ(characters[10].target, 0);
}

TEST_F(MonsterAiTest, PlantsStrikeTheFirstEnemyBesideThemInDirectionOrder) {
  build_world(MONSTER_MAN_EATING_FLOWER);
  const Cell here{110, 50};
  cell_grid[110][49] = character_number(11);  // west: its own group
  cell_grid[109][50] = CELL_BLOCKED;          // north-west
  vacate_cell({106, 50}, character_number(1));
  characters[1].row = 110;  // east
  characters[1].col = 51;
  occupy_cell({110, 51}, character_number(1));
  characters[1].action = ACTION_DIE;  // dying still counts
  occupy_cell({112, 50}, character_number(0));  // south: the hero's number
  EXPECT_EQ(decide_monster_action(10), 1);
  const CharacterRecord& c = characters[10];
  EXPECT_EQ(c.facing, DIR_E);
  EXPECT_EQ(c.target, character_number(1));
  EXPECT_EQ(dest_of(c), (Cell{110, 51}));
  EXPECT_EQ(c.orders, ORDER_CLOSE_IN);
  EXPECT_EQ(c.action, ACTION_STRIKE);
  EXPECT_EQ(cell_of(c), here);
}

TEST_F(MonsterAiTest, CalmMembersStandAndKeepAsking) {
  build_world(MONSTER_GIANT_ANT);
  groups[1].mode = GROUP_CALM;
  characters[10].action = ACTION_WALK;
  EXPECT_EQ(decide_monster_action(10), 0);
  EXPECT_EQ(characters[10].action, ACTION_STAND);
  EXPECT_NE(characters[10].orders & ORDER_THINK, 0);
  characters[10].action = ACTION_SHOOT;
  EXPECT_EQ(decide_monster_action(10), 0);
  EXPECT_EQ(characters[10].action, ACTION_SHOOT) << "a shot is not broken off";
  characters[10].kind |= DEAD;
  EXPECT_EQ(decide_monster_action(10), 0);
}

// The worked return: seed 1 draws 16838, 5758, 10113: coin 0, then 2 and 1
// subtracted from the middle (110, 60) of home rows 100-120, columns 50-70.
TEST_F(MonsterAiTest, ReturningMemberWalksToASeededCellOfItsHome) {
  build_world(MONSTER_GIANT_ANT);
  GroupRecord& g = make_group(1, MONSTER_GIANT_ANT, 10, 2, 100, 120, 50, 70);
  g.mode = GROUP_RETURNING;
  vacate_cell({110, 50}, character_number(10));
  characters[10].row = 140;
  occupy_cell({140, 50}, character_number(10));
  random_seed(1);
  EXPECT_EQ(decide_monster_action(10), 1);
  EXPECT_EQ(dest_of(characters[10]), (Cell{108, 59}));
  EXPECT_EQ(characters[10].orders, ORDER_MOVE);
  EXPECT_EQ(characters[10].action, ACTION_WALK);
}

TEST_F(MonsterAiTest, ReturnScanWrapsOverTheInnerCellsAndGivesUpWhenAllAreTaken) {
  build_world(MONSTER_GIANT_ANT);
  // Home rows 100-104, columns 50-54: h = w = 3, no random offsets; the
  // scan starts at the middle (102, 52).
  GroupRecord& g = make_group(1, MONSTER_GIANT_ANT, 10, 2, 100, 104, 50, 54);
  g.mode = GROUP_RETURNING;
  vacate_cell({110, 50}, character_number(10));
  characters[10].row = 140;
  occupy_cell({140, 50}, character_number(10));
  for (int32_t r = 101; r <= 103; ++r) {
    for (int32_t k = 51; k <= 53; ++k) cell_grid[r][k] = CELL_BLOCKED;
  }
  cell_grid[101][51] = 0;  // reached only after the wrap
  random_seed(5);
  EXPECT_EQ(decide_monster_action(10), 1);
  EXPECT_EQ(dest_of(characters[10]), (Cell{101, 51}));

  cell_grid[101][51] = CELL_BLOCKED;
  vacate_cell({characters[10].row, characters[10].col}, character_number(10));
  characters[10] = fixtures::make_character({.kind = MONSTER_GIANT_ANT, .group = 1, .row = 140, .col = 50});
  occupy_cell({140, 50}, character_number(10));
  characters[10].orders = ORDER_THINK;
  EXPECT_EQ(decide_monster_action(10), 0);
  EXPECT_EQ(characters[10].orders, ORDER_THINK) << "it asks again at its next turn";
}

// The scan tests h x w cells, h and w being the home's spans less one: a
// one-cell home (h = w = -1) tests its only cell; a home one or two cells
// thin in either direction has no inner cells, and a rectangle whose
// minimum passes its maximum none that count: neither tests any.
TEST_F(MonsterAiTest, ReturnScanOfDegenerateHomes) {
  struct Case {
    const char* name;
    uint16_t row_min, row_max, col_min, col_max;
    bool walks;  // on a free grid
  };
  const Case cases[] = {
      {"one cell", 50, 50, 50, 50, true},
      {"one row", 50, 50, 50, 55, false},
      {"two rows", 50, 51, 50, 55, false},
      {"one column", 50, 55, 50, 50, false},
      {"upside down", 54, 50, 54, 50, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    build_world(MONSTER_GIANT_ANT);
    GroupRecord& g = make_group(1, MONSTER_GIANT_ANT, 10, 2, k.row_min, k.row_max, k.col_min, k.col_max);
    g.mode = GROUP_RETURNING;
    CharacterRecord& c = characters[10];
    vacate_cell(cell_of(c), character_number(10));
    c.row = 70;
    occupy_cell({70, 50}, character_number(10));
    random_seed(1);
    EXPECT_EQ(decide_monster_action(10), k.walks ? 1 : 0);
    if (k.walks) {
      EXPECT_EQ(dest_of(c), (Cell{50, 50}));
    }
    EXPECT_EQ(c.action == ACTION_WALK, k.walks);
  }
  // The one cell taken: the member stays and asks again.
  cell_grid[50][50] = CELL_BLOCKED;
  CharacterRecord& c = characters[10];
  c.orders = ORDER_THINK;
  set_character_action(10, ACTION_STAND);
  make_group(1, MONSTER_GIANT_ANT, 10, 2, 50, 50, 50, 50).mode = GROUP_RETURNING;
  EXPECT_EQ(decide_monster_action(10), 0);
  EXPECT_EQ(c.orders, ORDER_THINK);
}

TEST_F(MonsterAiTest, ReturnScanNeverReadsOffTheGrid) {
  build_world(MONSTER_GIANT_ANT);
  // A home reaching past the grid's bottom edge (rows 310-340): the scan
  // starts off the grid and must pass over those cells unread.
  GroupRecord& g = make_group(1, MONSTER_GIANT_ANT, 10, 2, 310, 340, 50, 60);
  g.mode = GROUP_RETURNING;
  for (int32_t r = 311; r < kGridRows; ++r) {
    for (int32_t k = 51; k <= 59; ++k) cell_grid[r][k] = CELL_BLOCKED;
  }
  CharacterRecord& c = characters[10];
  c.action = ACTION_WALK;  // a cell wrongly taken would stop it
  random_seed(3);
  EXPECT_EQ(decide_monster_action(10), 0);
  EXPECT_EQ(c.action, ACTION_WALK);
  EXPECT_EQ(ai_searches_this_tick, 0);

  // With one free inner cell on the grid the scan wraps round to it.
  cell_grid[315][51] = 0;  // beside the free column 50
  vacate_cell(cell_of(c), character_number(10));
  c.row = 305;
  c.col = 55;
  occupy_cell({305, 55}, character_number(10));
  random_seed(3);
  EXPECT_EQ(decide_monster_action(10), 1);
  EXPECT_EQ(dest_of(c), (Cell{315, 51}));
}

TEST_F(MonsterAiTest, ReturningMembersAtHomeStopAndChasersOnlyChaseIntoTheGuardRectangle) {
  build_world(MONSTER_BOG_DWELLER);
  GroupRecord& g = groups[1];
  g.mode = GROUP_RETURNING;
  g.guard_row_min = 104;  // the hero (row 100) outside, the second member inside
  characters[10].orders = ORDER_CHASE | ORDER_THINK;
  characters[11].orders = ORDER_MOVE;  // the mate chases nobody
  EXPECT_EQ(decide_monster_action(10), 1);
  EXPECT_EQ(characters[10].target, character_number(1));
  EXPECT_EQ(characters[10].orders, ORDER_CHASE);

  build_world(MONSTER_BOG_DWELLER);
  groups[1].mode = GROUP_RETURNING;
  groups[1].guard_row_min = 108;  // nobody inside the guard rectangle
  characters[10].orders = ORDER_CHASE | ORDER_THINK;
  set_character_action(10, ACTION_WALK_UNARMED);
  characters[10].orders = ORDER_CHASE | ORDER_THINK;
  EXPECT_EQ(decide_monster_action(10), 0);
  EXPECT_EQ(characters[10].orders & ORDER_CHASE, 0) << "the chase is given up";
  EXPECT_NE(characters[10].action, ACTION_WALK_UNARMED) << "inside home it stops";
}

// A chaser walking E E E from (100, 47) to the hero's old cell (100, 50).
struct MendCase {
  const char* name;
  Cell hero_cell;
  bool hero_alive;
  int32_t result;
  Cell dest;
  uint8_t last_step;
  int16_t target;
};

TEST_F(MonsterAiTest, ChaseMendFollowsATargetOneCellAwayAndGivesUpOtherwise) {
  const MendCase cases[] = {
      {"still on the destination", {100, 50}, true, 0, {100, 50}, DIR_E, 1},
      {"onto the cell before: the last step is dropped", {100, 49}, true, 0, {100, 49}, DIR_NONE, 1},
      {"beside both: the last step turns", {99, 50}, true, 0, {99, 50}, DIR_NE, 1},
      {"beside the destination only: no mend", {98, 50}, true, 1, {100, 50}, DIR_E, 1},
      {"two cells away", {96, 50}, true, 1, {100, 50}, DIR_E, 1},
      {"out of the guard rectangle", {100, 62}, true, 1, {100, 50}, DIR_E, 0},
      {"dead", {99, 50}, false, 1, {100, 50}, DIR_E, 0},
  };
  for (const MendCase& m : cases) {
    build_world(MONSTER_GIANT_ANT);
    vacate_cell({100, 50}, character_number(0));
    characters[0].row = static_cast<uint16_t>(m.hero_cell.row);
    characters[0].col = static_cast<uint16_t>(m.hero_cell.col);
    if (!m.hero_alive) characters[0].kind |= DEAD;
    CharacterRecord& c = characters[10];
    c.action = ACTION_WALK;
    c.row = 100;
    c.col = 47;
    c.dest_row = 100;
    c.dest_col = 50;
    c.orders = ORDER_CHASE;
    c.target = 1;
    c.path[0] = c.path[1] = c.path[2] = DIR_E;
    EXPECT_EQ(update_monster_chase(10), m.result) << m.name;
    EXPECT_EQ(dest_of(c), m.dest) << m.name;
    EXPECT_EQ(c.path[2], m.last_step) << m.name;
    EXPECT_EQ(c.path[1], DIR_E) << m.name;
    EXPECT_EQ(c.target, m.target) << m.name;
    EXPECT_EQ((c.orders & ORDER_THINK) != 0, m.result == 1) << m.name;
  }
}

TEST_F(MonsterAiTest, ChaseOfAStrikerEndsWhenTheTargetLeavesTheCell) {
  build_world(MONSTER_GIANT_ANT);
  CharacterRecord& c = characters[10];
  c.orders = ORDER_CLOSE_IN;
  c.target = 1;
  c.dest_row = 100;
  c.dest_col = 50;
  set_character_action(10, ACTION_STRIKE);
  EXPECT_EQ(update_monster_chase(10), 0);
  c.dest_col = 51;
  EXPECT_EQ(update_monster_chase(10), 1);
  EXPECT_EQ(c.target, 1) << "a living target is kept";
  EXPECT_EQ(c.action, ACTION_STAND);
  EXPECT_NE(c.orders & ORDER_THINK, 0);
  c.action = ACTION_STRIKE;
  characters[0].action = ACTION_DIE;
  EXPECT_EQ(update_monster_chase(10), 1);
  EXPECT_EQ(c.target, 0);
}

struct RequestCase {
  uint8_t action;
  uint8_t flags;
  uint8_t orders;
  uint8_t action_after;
};

TEST_F(MonsterAiTest, RequestingADecisionBreaksOffBlowsShotsAndRecoilsOnly) {
  const RequestCase cases[] = {
      {ACTION_STAND, ARMED, 0, ACTION_STAND},
      {ACTION_WALK, ARMED, ORDER_MOVE, ACTION_WALK},
      {ACTION_WALK, ARMED, 0, ACTION_STAND},  // nothing else to do: stand
      {ACTION_STRIKE, ARMED, ORDER_CLOSE_IN, ACTION_STAND},
      {ACTION_SHOOT, ARMED, ORDER_SHOOT, ACTION_STAND},
      {ACTION_RECOIL, ARMED, ORDER_CHASE, ACTION_STAND},
      {ACTION_RECOIL_UNARMED, 0, ORDER_CHASE, ACTION_STAND_UNARMED},
      {ACTION_STAND_UNARMED, 0, ORDER_MOVE, ACTION_STAND_UNARMED},
  };
  for (const RequestCase& r : cases) {
    build_world(CLASS_WARRIOR, r.flags);
    CharacterRecord& c = characters[10];
    c.action = r.action;
    c.orders = r.orders;
    c.frame = 2;
    request_monster_decision(10);
    EXPECT_EQ(c.orders, r.orders | ORDER_THINK) << int(r.action);
    EXPECT_EQ(c.action, r.action_after) << int(r.action);
    const bool restarted = c.frame == 0;
    EXPECT_EQ(restarted, r.action_after != r.action || r.orders == 0) << int(r.action);
  }
}

class MonsterStepTest : public MonsterAiTest {
 protected:
  void SetUp() override {
    MonsterAiTest::SetUp();
    build_world(MONSTER_SKELETON);
    groups[1].member_count = 1;
    characters[10].orders = 0;
    test::make_every_sound_playable();
  }
};

TEST_F(MonsterStepTest, ASkeletonWithRisingsLeftRisesAtTheSecondToLastFrameOfItsDeath) {
  CharacterRecord& c = characters[10];
  c.weapon_slot = 2;
  c.hit_points = 0;
  set_character_action(10, ACTION_DIE);
  c.frame = kCreatureFrames[ACTION_DIE] - 2;
  groups[1].mode = GROUP_CALM;
  update_monster_group(1);
  EXPECT_EQ(groups[1].mode, GROUP_ATTACKING);
  EXPECT_EQ(c.hit_points, 1600);
  EXPECT_EQ(c.weapon_slot, 1);
  EXPECT_EQ(c.action, ACTION_SHOOT);
  EXPECT_EQ(c.frame, 1) << "the rising advances in the same step";
  EXPECT_FALSE(is_dead(c));

  backend.headless_sound().clear_started();
  update_monster_group(1);
  EXPECT_EQ(test::heard_ids(backend.headless_sound()),
            std::vector<int32_t>{SOUND_MONSTER_BASE + 8 * ('L' - 'A') + 1});
  EXPECT_EQ(c.frame, 2);
}

// The body frees its cell, but only of itself: a living character that
// stepped onto the cell keeps it.
TEST_F(MonsterStepTest, AMemberWithoutRisingsBecomesDeadAndFreesItsCell) {
  for (const int32_t occupant : {character_number(10), character_number(0)}) {
    SCOPED_TRACE(occupant);
    CharacterRecord& c = characters[10];
    c.kind = MONSTER_SKELETON;
    c.weapon_slot = 0;
    set_character_action(10, ACTION_DIE);
    c.orders = ORDER_CHASE;
    c.frame = kCreatureFrames[ACTION_DIE] - 2;
    groups[1].mode = GROUP_CALM;
    cell_grid[110][50] = static_cast<uint16_t>(CELL_EXIT | occupant);
    update_monster_group(1);
    EXPECT_EQ(groups[1].mode, GROUP_ATTACKING);
    EXPECT_TRUE(is_dead(c));
    EXPECT_EQ(c.orders, 0);
    const bool own = occupant == character_number(10);
    EXPECT_EQ(cell_grid[110][50], own ? CELL_EXIT : CELL_EXIT | occupant);
    EXPECT_EQ(c.frame, kCreatureFrames[ACTION_DIE] - 1);
    update_monster_group(1);
    EXPECT_EQ(c.frame, kCreatureFrames[ACTION_DIE] - 1) << "the body keeps its last frame";
  }
}

// Seed 2 draws 908 and 22817: 908 % 6 = 2 walk frames, odd coin: 2 + 1.
TEST_F(MonsterStepTest, SpidersPauseASeededNumberOfStepsBetweenSteps) {
  CharacterRecord& c = characters[10];
  c.kind = MONSTER_SPIDER;
  c.action = ACTION_WALK;
  c.frame_count = kCreatureFrames[ACTION_WALK];
  c.frame = c.frame_count - 1;  // the step's animation has ended
  c.facing = DIR_E;
  c.path[0] = DIR_E;
  c.dest_row = c.row;
  c.dest_col = c.col;
  c.orders = ORDER_MOVE;
  c.weapon_slot = 0;
  c.speed_mask = 0;
  random_seed(2);
  update_monster_group(1);
  EXPECT_EQ(c.weapon_slot, 3);
  update_monster_group(1);
  update_monster_group(1);
  EXPECT_EQ(c.weapon_slot, 1);
  EXPECT_EQ(c.action, ACTION_WALK);
  update_monster_group(1);  // the pause runs out: the step is finished
  EXPECT_EQ(c.weapon_slot, 0);
  EXPECT_EQ(c.path[0], DIR_NONE);
  EXPECT_EQ(c.orders, ORDER_THINK);
  EXPECT_EQ(c.action, ACTION_STAND);
}

TEST_F(MonsterStepTest, AMorokJumpsAwayAfterABlowThatDidNotKill) {
  CharacterRecord& c = characters[10];
  for (uint8_t kind : {MONSTER_GIANT_ANT, MONSTER_MOROK}) {
    c.kind = kind;
    c.orders = ORDER_CLOSE_IN;
    c.target = 1;
    vacate_cell({100, 50}, character_number(0));
    characters[0].row = 110;
    characters[0].col = 51;
    occupy_cell({110, 51}, character_number(0));
    c.dest_row = 110;
    c.dest_col = 51;
    c.facing = DIR_E;
    set_character_action(10, ACTION_STRIKE);
    c.frame = c.frame_count - 1;
    random_seed(0);  // 0 % 4: flee north, 34 rows up, from 7 columns left
    update_monster_group(1);
    if (kind == MONSTER_MOROK) {
      EXPECT_EQ(c.action, ACTION_WALK);
      EXPECT_EQ(c.orders, ORDER_MOVE);
      EXPECT_EQ(dest_of(c), (Cell{76, 43}));
    } else {
      EXPECT_EQ(c.action, ACTION_STRIKE) << "the next blow";
      EXPECT_EQ(c.frame, 0);
    }
  }
}

TEST_F(MonsterStepTest, TheEndOfARecoilSetsTheGroupAttackingAndAsksForADecision) {
  CharacterRecord& c = characters[10];
  set_character_action(10, ACTION_RECOIL);
  groups[1].mode = GROUP_CALM;
  update_monster_group(1);
  EXPECT_EQ(c.action, ACTION_RECOIL) << "two frames: the first advance does not end it";
  EXPECT_EQ(groups[1].mode, GROUP_CALM);
  update_monster_group(1);
  EXPECT_EQ(groups[1].mode, GROUP_ATTACKING);
  EXPECT_EQ(c.action, ACTION_STAND);
  EXPECT_EQ(c.orders, ORDER_THINK);
}

TEST_F(MonsterStepTest, AStandRestartsWhenItsAnimationEnds) {
  CharacterRecord& c = characters[10];
  set_character_action(10, ACTION_STAND);
  for (int32_t i = 1; i < kCreatureFrames[ACTION_STAND]; ++i) update_monster_group(1);
  EXPECT_EQ(c.frame, kCreatureFrames[ACTION_STAND] - 1);
  update_monster_group(1);
  EXPECT_EQ(c.frame, 0);
  EXPECT_EQ(c.action, ACTION_STAND);
}

TEST_F(MonsterStepTest, ABlowAtADeadTargetEndsTheFight) {
  CharacterRecord& c = characters[10];
  c.orders = ORDER_CLOSE_IN;
  c.target = 1;
  c.dest_row = 100;
  c.dest_col = 50;
  characters[0].kind |= DEAD;
  set_character_action(10, ACTION_STRIKE);
  update_monster_group(1);
  EXPECT_EQ(c.target, 0);
  EXPECT_EQ(c.action, ACTION_STAND);
  EXPECT_NE(c.orders & ORDER_THINK, 0);
}

// The blow kills party member 1. The creature always hits (agility 200: the
// chance is trunc(100 - 0.5 x (100 - 100)) = 100) and deals trunc(25 x 0.04 x
// 1600 x 0.0625) = 100; facing the way the creature faces, the victim cannot
// evade, and without armour loses trunc(16 x ((30 + 70) / 10 + 1)) = 176 of
// its 100. Its fighting strength, taken before it dies, is trunc(0.2 x 0 +
// 0.3 x 30 + 0.3 x 10 + 0.002 x 1000) = 14: the creature earns 14 / 4 = 3
// experience and 14 melee skill; a creature's kill drops the loot with 0, 0.
TEST_F(MonsterStepTest, AKillPaysTheCreatureAndDropsTheLootWithNoLevel) {
  platform::CallLogRecording recording;
  CharacterRecord& v = characters[1];
  v.agility = v.agility_base = 0;
  v.strength = v.strength_base = 30;
  v.endurance = v.endurance_base = 10;
  v.melee_skill = 1000;
  v.hit_points = 100;
  v.money = 35;
  const Cell victim_cell{v.row, v.col};
  const Cell own = neighbour_of(victim_cell, DIR_E);
  vacate_cell({110, 50}, character_number(10));
  CharacterRecord& c = place(10, own, 1, MONSTER_GIANT_ANT);
  c.agility = 200;
  c.strength = 25;
  c.orders = ORDER_CLOSE_IN;
  c.target = static_cast<int16_t>(character_number(1));
  c.dest_row = static_cast<uint16_t>(victim_cell.row);
  c.dest_col = static_cast<uint16_t>(victim_cell.col);
  c.facing = static_cast<int8_t>(get_neighbour_direction(victim_cell, own));
  v.facing = c.facing;
  set_character_action(10, ACTION_STRIKE);
  c.frame = static_cast<uint8_t>(kCreatureFrames[ACTION_STRIKE] - 1);  // the blow lands now
  update_monster_group(1);
  EXPECT_EQ(v.hit_points, 0);
  EXPECT_EQ(v.orders, 0);
  EXPECT_EQ(v.action, ACTION_DIE);
  EXPECT_EQ(c.experience, 3);
  EXPECT_EQ(c.melee_skill, 14);
  EXPECT_EQ(c.target, 0);
  EXPECT_EQ(c.action, ACTION_STAND) << "the killer asks for a decision";
  EXPECT_NE(c.orders & ORDER_THINK, 0);
  // No gold is added and no item is won: the pile holds the body's own.
  const GroundPileRecord* pile = find_pile_at(victim_cell.row, victim_cell.col);
  ASSERT_NE(pile, nullptr);
  EXPECT_EQ(pile->gold, 35);
  EXPECT_EQ(pile->items[0], 0);
  EXPECT_EQ(v.money, 35) << "the body keeps its purse";
}

}  // namespace
}  // namespace orveld

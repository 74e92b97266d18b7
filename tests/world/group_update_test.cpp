// The party's world step: walks to their exact arrival step, the cut after
// 31 steps, the decision marker, death timing and skipped groups; run in
// the world simulation harness with its invariants checked every step.

#include <gtest/gtest.h>

#include "common/random.h"
#include "economy/economy_tables.h"
#include "fixtures/records.h"
#include "world/character_actions.h"
#include "world/decision_budget.h"
#include "world/group_update.h"
#include "world/party.h"
#include "world/selection.h"
#include "world/world_simulation.h"
#include "world/world_test_support.h"

namespace orveld {
namespace {

constexpr int32_t kWalkFrames = test::kHumanFrames[ACTION_WALK];
constexpr int32_t kDieFrames = test::kHumanFrames[ACTION_DIE];

class GroupUpdateTest : public test::WorldSimulation {
 protected:
  // Orders the member to walk to `dest`: it plans the walk when next admitted.
  static void order_walk(int32_t i, Cell dest) {
    CharacterRecord& c = characters[i];
    c.dest_row = static_cast<uint16_t>(dest.row);
    c.dest_col = static_cast<uint16_t>(dest.col);
    c.orders = ORDER_THINK | ORDER_MOVE;
  }
  static bool standing_on(int32_t i, Cell cell) {
    const CharacterRecord& c = characters[i];
    return c.action == ACTION_STAND && cell_of(c) == cell;
  }
};

struct Walk {
  const char* name;
  int8_t facing;
  Cell dest;
  int32_t turns;  // 45-degree turns before the first step
  int32_t cells;
};
void PrintTo(const Walk& k, std::ostream* os) { *os << k.name; }

// The start (100, 50); east is (0, +1), west (0, -1).
const Walk kWalks[] = {
    {"one cell east, facing east", DIR_E, {100, 51}, 0, 1},
    {"three cells east, facing east", DIR_E, {100, 53}, 0, 3},
    {"one cell east, facing west: four turns", DIR_W, {100, 51}, 4, 1},
    {"two cells west, facing north-west: one turn", DIR_NW, {100, 48}, 1, 2},
};

class WalkArrivalTest : public GroupUpdateTest, public ::testing::WithParamInterface<Walk> {};

// One step to decide and start, one per turn, then one per walk frame and cell.
TEST_P(WalkArrivalTest, ArrivesOnTheWorkedStep) {
  const Walk& k = GetParam();
  make_party({{100, 50}});
  characters[0].facing = k.facing;
  order_walk(0, k.dest);
  const int32_t arrival = run_until([&] { return standing_on(0, k.dest); });
  EXPECT_EQ(arrival, 1 + k.turns + kWalkFrames * k.cells);
  EXPECT_EQ(characters[0].orders & ORDER_MOVE, 0);
  EXPECT_NE(characters[0].orders & ORDER_THINK, 0) << "it decides again after arriving";
}

INSTANTIATE_TEST_SUITE_P(Walks, WalkArrivalTest, ::testing::ValuesIn(kWalks));

// A walk of 40 cells is planned 31 steps at a time: after the 31st cell the
// member shows walk frame 0 waiting for a decision, then plans the rest.
TEST_F(GroupUpdateTest, ALongWalkIsCutAfter31StepsAndResumedWhenAdmitted) {
  make_party({{100, 20}});
  characters[0].facing = DIR_E;
  order_walk(0, {100, 60});
  const int32_t cut = 1 + kWalkFrames * 31;
  run(cut);
  const CharacterRecord& c = characters[0];
  EXPECT_EQ(cell_of(c), (Cell{100, 51}));
  EXPECT_EQ(c.action, ACTION_WALK);
  EXPECT_EQ(c.frame, 0);
  EXPECT_EQ(c.path[0], DIR_NONE);
  EXPECT_NE(c.orders & ORDER_THINK, 0);
  EXPECT_NE(c.orders & ORDER_MOVE, 0);
  const int32_t rest = run_until([&] { return standing_on(0, {100, 60}); });
  EXPECT_EQ(rest, 1 + kWalkFrames * 9);
}

// The decision marker: the member admitted is remembered; a step that
// admits nobody new hands out decisions from the first character again.
TEST_F(GroupUpdateTest, TheDecisionMarkerFallsBackWhenNobodyNewDecided) {
  make_party({{100, 50}, {104, 50}});
  characters[0].orders = 0;
  characters[1].orders = ORDER_THINK;  // idle and near: decides nothing
  ai_searches_this_tick = 5;
  last_decided = kNoCharacter;
  run(1);
  EXPECT_EQ(ai_searches_this_tick, 0) << "every step starts with an empty budget";
  EXPECT_EQ(last_decided, 1);
  characters[1].orders = 0;
  run(1);
  EXPECT_EQ(last_decided, kNoCharacter);
}

struct Death {
  int32_t frames;
  int32_t marked_at;  // the world step that marks the body DEAD
};

// The body is marked DEAD at frame `frame_count` - 2, leaves its cell and the
// selection, and then keeps its last frame.
TEST_F(GroupUpdateTest, TheDyingMemberIsMarkedDeadTwoFramesBeforeTheEnd) {
  for (const Death k : {Death{kDieFrames, kDieFrames - 1}, Death{2, 1}}) {
    SCOPED_TRACE(k.frames);
    reset_all_state();
    SetUp();
    make_party({{100, 50}, {104, 50}});
    selection = {0, 1, kNoCharacter, kNoCharacter, kNoCharacter,
                 kNoCharacter, kNoCharacter, kNoCharacter, kNoCharacter, kNoCharacter};
    set_character_action(1, ACTION_DIE);
    characters[1].frame_count = static_cast<uint8_t>(k.frames);
    int32_t marked = -1;
    run(k.marked_at + 3, [&](int32_t n) {
      if (marked < 0 && is_dead(characters[1])) marked = n;
    });
    EXPECT_EQ(marked, k.marked_at);
    EXPECT_EQ(characters[1].frame, k.frames - 1);
    EXPECT_EQ(characters[1].orders, 0);
    EXPECT_EQ(cell_occupant({104, 50}), 0);
    EXPECT_EQ(selection_length(), 1);
    EXPECT_TRUE(portrait_requests.test(1));
  }
}

// A group not in use, or on another map, neither animates nor decides.
TEST_F(GroupUpdateTest, GroupsNotInUseOrElsewhereAreSkipped) {
  make_party({{100, 50}});
  for (const auto& [kind, map] : {std::pair<uint8_t, uint8_t>{GROUP_UNUSED, kMap},
                                  std::pair<uint8_t, uint8_t>{ROAMING, kMap + 1}}) {
    const int32_t g = make_group(ROAMING, 10, {{120, 60}});
    groups[g].kind = kind;
    groups[g].map = map;
    order_walk(10, {120, 62});
    run(3);
    EXPECT_EQ(characters[10].action, ACTION_STAND);
    EXPECT_EQ(characters[10].frame, 0);
    EXPECT_EQ(characters[10].orders, ORDER_THINK | ORDER_MOVE);
    vacate_cell({120, 60}, 11);
  }
}

// Creature and village groups go to their own rules; the member rules
// would have started both walks.
TEST_F(GroupUpdateTest, CreatureAndVillageGroupsGoToTheirOwnRules) {
  make_party({{100, 50}});
  const int32_t creatures = make_group(CREATURE_GROUP | 'A', 10, {{120, 60}}, CREATURE | 'A');
  const int32_t village = make_group(VILLAGE_GROUP, 20, {{130, 60}});
  order_walk(20, {130, 62});
  order_walk(10, {120, 62});
  update_groups();
  // The creature's own decision gate took it, and its rules did not walk it.
  EXPECT_EQ(characters[10].action, ACTION_STAND) << creatures;
  // The villager's turn came next: a calm villager sheathes its weapons first.
  EXPECT_EQ(characters[20].action, ACTION_STAND_UNARMED) << village;
  EXPECT_EQ(last_decided, 20);
}

// A member range read from a file that runs past the character table is
// cut: the members inside it still take their steps.
TEST_F(GroupUpdateTest, AMemberRangePastTheTableIsCut) {
  make_party({{100, 50}});
  place(kCharacterCount - 1, {110, 50}, 0);
  order_walk(kCharacterCount - 1, {110, 51});
  groups[0].first_member = kCharacterCount - 2;
  groups[0].member_count = 5;
  update_groups();
  EXPECT_EQ(characters[kCharacterCount - 1].action, ACTION_WALK);
}

TEST_F(GroupUpdateTest, TheHarnessFindsABrokenWorld) {
  make_party({{100, 50}, {104, 50}});
  EXPECT_TRUE(broken_invariants().empty());
  characters[1].row = 100;  // two characters claim one cell
  EXPECT_EQ(broken_invariants().size(), 2u);
  characters[1].row = 104;
  selection[0] = 7;  // a stranger selected
  EXPECT_EQ(broken_invariants().size(), 1u);
  selection[0] = kNoCharacter;
  items[9] = fixtures::item_of(ITEM_AXE, 21);
  characters[0].backpack[0] = 9;
  characters[1].equipment[0] = 9;  // one item held twice
  EXPECT_EQ(broken_invariants().size(), 1u);
  characters[1].equipment[0] = 0;
  characters[0].backpack[0] = 0;  // an item in use that nobody holds
  EXPECT_EQ(broken_invariants().size(), 1u);
}

// The party ordered against a pack of creatures: 200 world steps keep the
// world sound. (What the fight comes to is pinned in skirmish_test.cpp.)
TEST_F(GroupUpdateTest, TheSkirmishKeepsTheWorldSoundFor200Steps) {
  make_skirmish();
  int32_t steps = 0;
  run(200, [&](int32_t n) { steps = n; });
  EXPECT_EQ(steps, 200);
}

// The benchmark's battle, all 2000 characters on one map: its 400 world
// steps keep the world sound, the packs chase and strike (from the first
// group upkeep on, every pack has the party in its home and goes for it),
// and blows have wounded and killed; the calm villagers have sheathed their
// weapons, and the fighting village's people have drawn theirs and go for
// their neighbours.
TEST_F(GroupUpdateTest, TheBattleKeepsTheWorldSoundAndTheFightGoesOn) {
  fixtures::build_battle_scenario(sprites, kSeed, fixtures::BattleRanges::kWholeGrid);
  ASSERT_TRUE(broken_invariants().empty());
  int32_t steps = 0, striking = 0;
  run(400, [&](int32_t n) {
    steps = n;
    for (const CharacterRecord& c : characters)
      if (c.action == ACTION_STRIKE) ++striking;
  });
  EXPECT_EQ(steps, 400);
  int32_t wounded = 0, falling = 0, walking = 0, sheathed = 0, fighters = 0;
  for (const CharacterRecord& c : characters) {
    if (c.hit_points < fixtures::make_character().hit_points) ++wounded;
    if (is_dead(c) || c.action == ACTION_DIE) ++falling;
    if (c.action == ACTION_WALK) ++walking;
    if (is_creature(c) || !(groups[c.group].kind & VILLAGE_GROUP)) continue;
    const bool calm = groups[c.group].mode == GROUP_CALM;
    if (calm && !(c.flags & ARMED)) ++sheathed;
    if (!calm && (c.flags & ARMED) && c.target != 0) ++fighters;
  }
  EXPECT_GT(wounded, 0);
  EXPECT_GT(falling, 0);
  EXPECT_GT(walking, 500) << "most of the packs are on the move";
  EXPECT_GT(striking, 0);
  EXPECT_GT(sheathed, 100);
  EXPECT_GT(fighters, 0);
}

}  // namespace
}  // namespace orveld

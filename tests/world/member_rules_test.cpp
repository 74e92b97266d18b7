// The party member's rules one by one: striking back, the chase's path
// mending, the follow destination, the pick-up at the end of a walk and the
// animated map objects.

#include <gtest/gtest.h>

#include <cstdlib>

#include "common/random.h"
#include "economy/economy_tables.h"
#include "fixtures/records.h"
#include "services/redraw_requests.h"
#include "world/cell_grid.h"
#include "world/chase_steps.h"
#include "world/formation.h"
#include "world/map_object_animations.h"
#include "world/member_chase.h"
#include "world/member_decision.h"
#include "world/member_orders.h"
#include "world/member_targets.h"
#include "world/party.h"
#include "world/world_simulation.h"
#include "world/world_test_support.h"

namespace orveld {
namespace {

class MemberRulesTest : public test::WorldSimulation {
 protected:
  // A foe of group 1 next to the hero, chasing it.
  CharacterRecord& attacker(int32_t index, Cell cell) {
    CharacterRecord& y = place(index, cell, 1);
    groups[1].kind = ROAMING;
    groups[1].map = kMap;
    y.orders = ORDER_CHASE;
    y.target = static_cast<int16_t>(character_number(0));
    return y;
  }
};

TEST_F(MemberRulesTest, TheHeroStrikesBackAtAnAdjacentAttacker) {
  make_party({{100, 50}, {110, 50}});
  CharacterRecord& h = characters[0];
  h.flags = 0;
  h.orders = ORDER_THINK | ORDER_SHOOT;
  const Cell foe = neighbour_of({100, 50}, DIR_NE);
  attacker(5, foe);
  cell_word(neighbour_of({100, 50}, DIR_W)) = CELL_BLOCKED;  // a wall is no attacker
  EXPECT_EQ(retaliate_adjacent_attacker(0), character_number(5));
  EXPECT_EQ(h.target, character_number(5));
  EXPECT_EQ((Cell{h.dest_row, h.dest_col}), foe);
  EXPECT_EQ(h.orders, ORDER_THINK | ORDER_CLOSE_IN);
  EXPECT_EQ(h.action, ACTION_STRIKE);
  EXPECT_NE(h.flags & ARMED, 0);
  EXPECT_NE(redraw_flags & REDRAW_WEAPONS_BUTTON, 0) << "the hero's weapons button is pressed";
}

TEST_F(MemberRulesTest, NoStrikeBackWhileWalkingOrWithoutAChasingFoe) {
  make_party({{100, 50}, {110, 50}});
  CharacterRecord& y = attacker(5, neighbour_of({110, 50}, DIR_S));
  y.target = static_cast<int16_t>(character_number(1));
  characters[1].orders = ORDER_MOVE;
  EXPECT_EQ(retaliate_adjacent_attacker(1), 0) << "walking";
  characters[1].orders = 0;
  y.orders = ORDER_MOVE;
  EXPECT_EQ(retaliate_adjacent_attacker(1), 0) << "the neighbour is not chasing";
  y.orders = ORDER_CHASE;
  y.group = 0;
  EXPECT_EQ(retaliate_adjacent_attacker(1), 0) << "a fellow member";
  y.group = 1;
  EXPECT_EQ(retaliate_adjacent_attacker(1), character_number(5));
  EXPECT_EQ(redraw_flags & REDRAW_WEAPONS_BUTTON, 0) << "only the hero presses the button";
}

// The chase follows a target that stepped to a neighbour of the destination
// by mending the last step; one that moved further stops the chaser.
TEST_F(MemberRulesTest, TheChaseMendsItsLastStepOrStops) {
  make_party({{100, 50}});
  CharacterRecord& x = characters[0];
  CharacterRecord& t = place(5, {100, 54}, 1);
  groups[1].map = kMap;
  groups[1].kind = ROAMING;
  x.orders = ORDER_CHASE;
  x.target = static_cast<int16_t>(character_number(5));
  x.dest_row = 100;
  x.dest_col = 53;
  x.action = ACTION_WALK;
  std::fill(std::begin(x.path), std::end(x.path), DIR_NONE);
  x.path[0] = DIR_E;
  x.path[1] = DIR_E;  // ... from (100, 51) to (100, 53)

  // The target stepped east of the destination, two cells from the cell
  // before it: the table has no mend for a step east after a step east.
  EXPECT_EQ(update_member_chase(0), 1);
  EXPECT_EQ(x.action, ACTION_STAND);

  // A target one step from the cell before the destination: the last step
  // turns toward it.
  x.action = ACTION_WALK;
  vacate_cell({100, 54}, 6);
  t.row = 101;
  t.col = 53;  // south-west of the destination, south-east of (100, 52)
  occupy_cell({101, 53}, 6);
  EXPECT_EQ(update_member_chase(0), 0);
  EXPECT_EQ((Cell{x.dest_row, x.dest_col}), (Cell{101, 53}));
  EXPECT_EQ(x.path[1], find_adjacent_direction({101, 53}, {100, 52}));

  // A target two cells away stops the chase.
  t.row = 106;
  EXPECT_EQ(update_member_chase(0), 1);
}

// A target of 0 or below, or past the table, counts as not alive.
TEST_F(MemberRulesTest, ATargetThatIsNoLivingCharacterEndsTheChase) {
  make_party({{100, 50}});
  CharacterRecord& x = characters[0];
  for (const int16_t target : {int16_t{-4}, int16_t{kCharacterCount + 1}, int16_t{6}}) {
    SCOPED_TRACE(target);
    place(5, {100, 54}, 1).kind |= DEAD;
    x.orders = ORDER_CHASE;
    x.action = ACTION_WALK;
    x.target = target;
    EXPECT_EQ(update_member_chase(0), 1);
    EXPECT_EQ(x.target, 0);
    EXPECT_EQ(x.action, ACTION_STAND);
    vacate_cell({100, 54}, 6);
  }
}

TEST_F(MemberRulesTest, TheChaseTableMendsTowardTheTarget) {
  // Every mend leads from the cell before the old destination's last step
  // to the target's new cell in one step: the table matches the geometry.
  for (const Cell dest : {Cell{100, 50}, Cell{101, 50}}) {
    for (int32_t g = 0; g < 8; ++g) {
      for (int32_t e = 0; e < 8; ++e) {
        const uint8_t v = chase_step_table[g][e];
        if (v == kChaseNoMend) continue;
        const Cell to = neighbour_of(dest, g);
        const Cell before = neighbour_of(dest, opposite_direction(e));
        if (v == kChaseDropStep)
          EXPECT_EQ(before, to) << g << "," << e;
        else
          EXPECT_EQ(neighbour_of(before, v), to) << g << "," << e;
      }
    }
  }
}

struct Stray {
  int32_t distance;
  int32_t moves;
};

// A follower 10 cells from its leader gets a free cell of the formation on
// its own side; at 9 it stays and draws nothing.
TEST_F(MemberRulesTest, AStrayedFollowerGetsAPlaceOnItsOwnSideOfTheLeader) {
  for (const Stray k : {Stray{10, 1}, Stray{9, 0}}) {
    SCOPED_TRACE(k.distance);
    reset_all_state();
    SetUp();
    make_party({{100, 50}, {100, 50 + k.distance}});
    CharacterRecord& x = characters[1];
    x.orders = ORDER_FOLLOW;
    const uint32_t seed = random_state();
    EXPECT_EQ(pick_member_destination(0, 1), k.moves);
    if (k.moves == 0) {
      EXPECT_EQ(random_state(), seed);
      continue;
    }
    const Cell dest{x.dest_row, x.dest_col};
    random_seed(seed);
    const int32_t entry = random_next() % kFormationEntries;
    EXPECT_EQ(dest, formation_cell({100, 50}, DIR_E, entry)) << "the first entry tried is free";
    EXPECT_EQ(x.orders, ORDER_FOLLOW | ORDER_THINK | ORDER_MOVE);
    EXPECT_EQ(x.path[1], DIR_NONE);
  }
}

struct PickUp {
  int16_t gold;
  bool shovel;
  int32_t taken;
};

// At the end of a pick-up walk the pile is taken, a buried one (negative
// gold) only while the hero carries the shovel; an exit-zone cell does not
// take the party away.
TEST_F(MemberRulesTest, APickUpWalkTakesThePileAndABuriedOneOnlyWithTheShovel) {
  constexpr uint16_t kShovel = 30;
  constexpr uint8_t kShovelKind = 24;
  for (const PickUp k : {PickUp{-5, false, 0}, PickUp{-5, true, 1}, PickUp{5, false, 1}, PickUp{0, false, 1}}) {
    SCOPED_TRACE(testing::Message() << k.gold << (k.shovel ? " with the shovel" : ""));
    reset_all_state();
    SetUp();
    make_party({{100, 50}});
    characters[0].facing = DIR_E;
    if (k.shovel) {
      items[kShovel] = fixtures::item_of(ITEM_SPECIAL, kShovelKind);
      characters[0].backpack[0] = kShovel;
    }
    const Cell dest{100, 51};
    ground_piles[0] = fixtures::stored_pile(kMap, 100, 51, 0);
    ground_piles[0].stored_index = kPileMadeThisVisit;
    ground_piles[0].gold = k.gold;
    pile_count = 1;
    cell_word(dest) |= CELL_PILE | CELL_EXIT;
    exit_zones[0] = fixtures::exit_zone(kMap, 7, 100, 51, 100, 51, 20, 20);
    exit_zone_count = 1;
    characters[0].flags |= PICK_UP_ON_ARRIVAL;
    characters[0].dest_row = 100;
    characters[0].dest_col = 51;
    characters[0].orders = ORDER_THINK | ORDER_MOVE;
    run(1 + test::kHumanFrames[ACTION_WALK]);
    EXPECT_EQ(cell_of(characters[0]), dest);
    EXPECT_EQ(characters[0].action, ACTION_STAND);
    EXPECT_EQ(characters[0].flags & PICK_UP_ON_ARRIVAL, 0);
    EXPECT_EQ(pile_count, 1 - k.taken);
    EXPECT_EQ((cell_word(dest) & CELL_PILE) != 0, k.taken == 0);
    EXPECT_EQ(characters[0].money, k.taken * std::abs(k.gold)) << "the gold is the hero's";
    EXPECT_EQ(pending_map_change, 0);
  }
}

// Without the pick-up the same arrival takes the exit.
TEST_F(MemberRulesTest, AnOrderedWalkEndingOnAnExitTakesIt) {
  make_party({{100, 50}});
  characters[0].facing = DIR_E;
  cell_word({100, 51}) |= CELL_EXIT;
  exit_zones[0] = fixtures::exit_zone(kMap, 7, 100, 51, 100, 51, 20, 20);
  exit_zone_count = 1;
  characters[0].dest_row = 100;
  characters[0].dest_col = 51;
  characters[0].orders = ORDER_THINK | ORDER_MOVE;
  run(1 + test::kHumanFrames[ACTION_WALK]);
  EXPECT_EQ(pending_map_change, 7);
}

struct ShotOrder {
  const char* name;
  uint8_t weapon_slot;
  uint16_t bow;
  uint16_t quiver;
  int16_t target;
  uint8_t orders_after;
  int16_t target_after;
};
void PrintTo(const ShotOrder& k, std::ostream* os) { *os << k.name; }

// A shot that cannot be made stops the member; with no bow in hand, no bow
// or no arrows (or item numbers past the table) the order is dropped too.
const ShotOrder kShotOrders[] = {
    {"no bow in hand", 0, 7, 8, 6, ORDER_THINK, 6},
    {"no bow", 1, 0, 8, 6, ORDER_THINK, 6},
    {"no arrows", 1, 7, 0, 6, ORDER_THINK, 6},
    {"a quiver past the item table", 1, 7, 9000, 6, ORDER_THINK, 6},
    {"a map object without a village", 1, 7, 8, -1, ORDER_THINK, 0},
    {"a map object past the map's objects", 1, 7, 8, -50, ORDER_THINK, 0},
    {"a dead target: the hero drops the order", 1, 7, 8, 6, ORDER_THINK, 0},
};

class ShotOrderTest : public MemberRulesTest, public ::testing::WithParamInterface<ShotOrder> {};

TEST_P(ShotOrderTest, StopsTheMember) {
  const ShotOrder& k = GetParam();
  make_party({{100, 50}});
  place(5, {100, 56}, 1).kind |= DEAD;
  if (k.target == -50) current_village = 0;
  CharacterRecord& h = characters[0];
  h.weapon_slot = k.weapon_slot;
  h.equipment[1] = k.bow;
  h.quiver = k.quiver;
  h.target = k.target;
  h.orders = ORDER_THINK | ORDER_SHOOT;
  h.action = ACTION_WALK;
  carry_out_member_order(0);
  EXPECT_EQ(h.orders, k.orders_after);
  EXPECT_EQ(h.target, k.target_after);
  EXPECT_EQ(h.action, ACTION_STAND);
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotOrderTest, ::testing::ValuesIn(kShotOrders));

struct ObjectTimer {
  const char* name;
  uint16_t countdown;
  uint8_t frame;
  uint16_t countdown_after;
  uint8_t frame_after;
};
void PrintTo(const ObjectTimer& k, std::ostream* os) { *os << k.name; }

const ObjectTimer kObjectTimers[] = {
    {"not animated", 0, 2, 0, 2},
    {"counting down", 5, 2, 4, 2},
    {"next frame", 1, 2, 7, 3},
    {"last frame wraps to 0", 1, 3, 7, 0},
};

class ObjectTimerTest : public test::WorldSimulation,
                        public ::testing::WithParamInterface<ObjectTimer> {};

TEST_P(ObjectTimerTest, AdvancesByTheTypesDelay) {
  const ObjectTimer& k = GetParam();
  object_types[9].frames = 4;
  object_types[9].frame_delay = 7;
  map_objects[1].type = 9;
  map_objects[1].countdown = k.countdown;
  map_objects[1].frame = k.frame;
  map_object_count = 2;
  EXPECT_EQ(update_map_object_animations(), 2);
  EXPECT_EQ(map_objects[1].countdown, k.countdown_after);
  EXPECT_EQ(map_objects[1].frame, k.frame_after);
}

INSTANTIATE_TEST_SUITE_P(Timers, ObjectTimerTest, ::testing::ValuesIn(kObjectTimers));

}  // namespace
}  // namespace orveld

// The target searches of the creature AI and the mode machine, alarm and
// flight that rest on them.

#include <gtest/gtest.h>

#include "common/random.h"
#include "monster_fixture.h"
#include "world/cell_grid.h"
#include "world/monster_ai.h"
#include "world/monster_targets.h"
#include "world/world_test_support.h"

namespace orveld {
namespace {

using test::kPartyGroup;

// Both party members stand on column 50, the hero on row 100 and member 1 four rows below. Each
// add_party_member call sets the party's member count to its index plus one, so after SetUp the
// party has two members.
class MonsterTargetsTest : public test::MonsterTest {
 protected:
  void SetUp() override {
    MonsterTest::SetUp();
    add_party_member(0, {100, 50});
    add_party_member(1, {104, 50});
  }
  // Only the DEAD bit is set and the rest of kind stays as it was. A test that revives a member
  // clears that same bit again.
  void kill_off(int32_t index) { characters[index].kind |= DEAD; }
};

// The argument is a character number, and the result is the table index. Zero, negative numbers
// (map objects) and numbers past the table all give kNone. A member whose action is ACTION_DIE
// counts as not alive, even though its DEAD bit is clear.
TEST_F(MonsterTargetsTest, LivingTargetRefusesNoneMapObjectsFarNumbersAndTheDead) {
  EXPECT_EQ(living_target(character_number(1)), 1);
  EXPECT_EQ(living_target(0), kNone);
  EXPECT_EQ(living_target(-3), kNone) << "a map object is no living character";
  EXPECT_EQ(living_target(kCharacterCount + 1), kNone);
  characters[1].action = ACTION_DIE;
  EXPECT_EQ(living_target(character_number(1)), kNone) << "a dying character is not alive";
}

// The result is the index of the hunted character, not of the chaser. Member 10 has no chase order
// and member 11 chases a map object, so both are skipped and the scan stops at 12, which hunts
// character 1. Once 1 is dead, member 13 and its target, the hero, give 0. When 13 is dying too,
// nobody qualifies.
TEST_F(MonsterTargetsTest, MemberWithTargetIsTheFirstLivingChaserWithALivingTarget) {
  make_group(1, MONSTER_GIANT_ANT, 10, 4, 90, 110, 40, 60);
  for (int32_t i = 10; i < 14; ++i) place(i, {92, 40 + 2 * i}, 1, MONSTER_GIANT_ANT);
  characters[10].target = character_number(0);  // no chase order
  characters[11].orders = ORDER_CHASE;
  characters[11].target = -1;  // a map object
  characters[12].orders = ORDER_CHASE;
  characters[12].target = character_number(1);
  characters[13].orders = ORDER_CHASE;
  characters[13].target = character_number(0);
  EXPECT_EQ(find_member_with_target(1), 1);
  kill_off(1);
  EXPECT_EQ(find_member_with_target(1), 0) << "a dead target is passed over";
  characters[13].action = ACTION_DIE;
  EXPECT_EQ(find_member_with_target(1), kNone) << "a dying chaser is passed over";
  EXPECT_EQ(find_member_with_target(250), kNone) << "a group past the table has no members";
}

// The aspid is two rows from each party member, so the tie goes to the lower index, 0. Killing
// members one by one shows that the dead are never returned.
TEST_F(MonsterTargetsTest, NearestGroupMemberTakesTheEarlierOnATieAndOnlyTheLiving) {
  make_group(1, MONSTER_ASPID, 10, 1, 90, 110, 40, 60);
  place(10, {102, 50}, 1, MONSTER_ASPID);  // two rows from both party members
  EXPECT_EQ(get_cell_distance({100, 50}, {102, 50}), get_cell_distance({104, 50}, {102, 50}));
  EXPECT_EQ(find_nearest_group_member(kPartyGroup, 10), 0);
  kill_off(0);
  EXPECT_EQ(find_nearest_group_member(kPartyGroup, 10), 1);
  kill_off(1);
  EXPECT_EQ(find_nearest_group_member(kPartyGroup, 10), kNone);
}

// The arguments are the group searched, the hunting group and the member measured from. Party
// member 0 is the nearer one. It is passed over only while a member of group 1 with ORDER_CHASE
// and no DEAD bit has it as target.
TEST_F(MonsterTargetsTest, UntargetedMemberSkipsThoseALivingChaserOfTheGroupHunts) {
  make_group(1, MONSTER_BOG_DWELLER, 10, 2, 90, 110, 40, 60);
  place(10, {101, 50}, 1, MONSTER_BOG_DWELLER);  // nearer the hero
  CharacterRecord& mate = place(11, {110, 50}, 1, MONSTER_BOG_DWELLER);
  EXPECT_EQ(find_nearest_untargeted_member(kPartyGroup, 1, 10), 0);
  mate.orders = ORDER_CHASE;
  mate.target = character_number(0);
  EXPECT_EQ(find_nearest_untargeted_member(kPartyGroup, 1, 10), 1);
  mate.orders = ORDER_MOVE;
  EXPECT_EQ(find_nearest_untargeted_member(kPartyGroup, 1, 10), 0) << "only chasers count";
  mate.orders = ORDER_CHASE;
  mate.kind |= DEAD;
  EXPECT_EQ(find_nearest_untargeted_member(kPartyGroup, 1, 10), 0) << "only living chasers count";
}

// The guard rectangle's bounds are inclusive: the hero on row 100 is found only once guard_row_max
// reaches 100. Member 1 on row 104 stays outside, which is why killing the hero leaves nothing.
TEST_F(MonsterTargetsTest, CreatureGroupFindsThePartyOnlyInsideItsGuardRectangleOnThisMap) {
  GroupRecord& g = make_group(1, MONSTER_GIANT_ANT, 10, 0, 95, 99, 45, 55);
  EXPECT_EQ(find_nearest_hostile_group(1), kNone);
  g.guard_row_max = 100;
  EXPECT_EQ(find_nearest_hostile_group(1), kPartyGroup);
  kill_off(0);
  EXPECT_EQ(find_nearest_hostile_group(1), kNone) << "only a living member counts";
  characters[0].kind &= static_cast<uint8_t>(~DEAD);
  g.map = 2;
  EXPECT_EQ(find_nearest_hostile_group(1), kNone);
}

// Two groups with members at equal distance from the leader: the lower
// group number wins, whatever the order of the scan within a group.
TEST_F(MonsterTargetsTest, HostileGroupSearchTieGoesToTheLowerGroupNumber) {
  // A group whose kind is 0 would be taken for a creature group, so the kind is set again here.
  GroupRecord& own = make_group(5, 0, 20, 1, 180, 220, 100, 140);
  own.kind = VILLAGE_GROUP;  // not a creature group: it searches its home rectangle
  place(20, {200, 120}, 5);
  make_group(7, MONSTER_GIANT_ANT, 30, 2, 0, 0, 0, 0);
  make_group(3, MONSTER_ASPID, 40, 1, 0, 0, 0, 0);
  // The two creature groups are calm, yet they still count as hostile to a village group.
  place(30, {190, 110}, 7, MONSTER_GIANT_ANT);  // distance 10
  place(31, {204, 120}, 7, MONSTER_GIANT_ANT);  // distance 4
  place(40, {196, 120}, 3, MONSTER_ASPID);      // distance 4, lower group number
  EXPECT_EQ(find_nearest_hostile_group(5), 3);
  characters[40].kind |= DEAD;
  EXPECT_EQ(find_nearest_hostile_group(5), 7);
  // Row 230 lies past home_row_max 220. Group 7 still has member 30 inside, and that is enough.
  characters[31].row = 230;  // outside the home rectangle
  EXPECT_EQ(find_nearest_hostile_group(5), 7) << "the member inside still counts";
  characters[30].row = 230;
  EXPECT_EQ(find_nearest_hostile_group(5), kNone);
}

// Group 5 is on map 1, and only the village, the wizard and the aspid group on map 2 are near it.
// The calm village is passed over while the others stay skipped. Setting it to GROUP_ATTACKING
// makes it hostile.
TEST_F(MonsterTargetsTest, HostileGroupSearchSkipsCalmVillagesWizardsAndOtherMaps) {
  GroupRecord& own = make_group(5, 0, 20, 1, 180, 220, 100, 140);
  own.kind = VILLAGE_GROUP;
  place(20, {200, 120}, 5);
  GroupRecord& village = make_group(8, 0, 30, 1, 0, 0, 0, 0);
  village.kind = VILLAGE_GROUP;
  place(30, {201, 120}, 8);
  make_group(9, KIND_WIZARD, 31, 1, 0, 0, 0, 0);
  place(31, {202, 120}, 9, KIND_WIZARD);
  GroupRecord& elsewhere = make_group(10, MONSTER_ASPID, 32, 1, 0, 0, 0, 0);
  elsewhere.map = 2;
  place(32, {203, 120}, 10, MONSTER_ASPID);
  EXPECT_EQ(find_nearest_hostile_group(5), kNone);
  village.mode = GROUP_ATTACKING;
  EXPECT_EQ(find_nearest_hostile_group(5), 8);
}

// The roaming group's home rectangle is all zeros, so only the box around leader 20 matters. Row
// 225 and column 130 are on the inclusive edge, while row 226 or column 131 fall outside it.
TEST_F(MonsterTargetsTest, RoamingGroupSearchesAroundItsLeaderByTheViewSpans) {
  GroupRecord& own = make_group(5, 0, 20, 1, 0, 0, 0, 0);
  own.kind = ROAMING;
  place(20, {200, 120}, 5);
  make_group(7, MONSTER_GIANT_ANT, 30, 1, 0, 0, 0, 0);
  // Rows 200 +- (17 + 8), columns 120 +- (7 + 3).
  CharacterRecord& ant = place(30, {225, 130}, 7, MONSTER_GIANT_ANT);
  EXPECT_EQ(find_nearest_hostile_group(5), 7);
  ant.row = 226;
  EXPECT_EQ(find_nearest_hostile_group(5), kNone);
  ant.row = 225;
  ant.col = 131;
  EXPECT_EQ(find_nearest_hostile_group(5), kNone);
}

// One row of the table: where the hero stands and whether it is alive, where the single creature
// stands, and the mode and return value expected after the update.
struct ModeCase {
  const char* name;
  Cell hero_cell;
  bool hero_alive;
  Cell member_cell;
  uint8_t mode;
  int32_t result;
};

// The creature's home rectangle is rows 110 to 130 and columns 50 to 70, and its stored enemy
// group is 42. A living party member inside, even on the corner {110, 70}, gives attacking with
// the party as enemy. A member off home gives returning and keeps 42. Only attacking and returning
// return 1.
TEST_F(MonsterTargetsTest, ModeMachineSetsAttackingReturningOrCalm) {
  const ModeCase cases[] = {
      {"party member inside home", {120, 60}, true, {121, 61}, GROUP_ATTACKING, 1},
      {"party member on the home edge", {110, 70}, true, {121, 61}, GROUP_ATTACKING, 1},
      {"member outside home", {10, 10}, true, {131, 61}, GROUP_RETURNING, 1},
      {"a dead party member inside does not count", {120, 60}, false, {121, 61}, GROUP_CALM, 0},
      {"everyone at home", {10, 10}, true, {121, 61}, GROUP_CALM, 0},
  };
  for (const ModeCase& c : cases) {
    // place and add_party_member claim cells, so the grid is wiped before each case puts its
    // characters down again.
    reset_cell_grid_state();
    add_party_member(0, c.hero_cell);
    groups[kPartyGroup].member_count = 1;
    if (!c.hero_alive) kill_off(0);
    GroupRecord& g = make_group(1, MONSTER_GIANT_ANT, 10, 1, 110, 130, 50, 70, 42);
    place(10, c.member_cell, 1, MONSTER_GIANT_ANT);
    EXPECT_EQ(update_monster_group_mode(1), c.result) << c.name;
    EXPECT_EQ(g.mode, c.mode) << c.name;
    EXPECT_EQ(g.enemy_group, c.mode == GROUP_ATTACKING ? kPartyGroup : 42) << c.name;
  }
}

// Member 10 is an ordinary living ant, 11 chases, 12 has a morok's kind, and 13 is dead. The
// per-member kind decides here, not the group's kind.
TEST_F(MonsterTargetsTest, AlarmCutsThePathsOfAllButChasersAndMoroks) {
  GroupRecord& g = make_group(1, MONSTER_GIANT_ANT, 10, 4, 90, 110, 40, 60, 42);
  for (int32_t i = 10; i < 14; ++i) {
    CharacterRecord& c = place(i, {92, 40 + 2 * i}, 1, MONSTER_GIANT_ANT);
    c.path[0] = DIR_E;
    c.path[1] = DIR_E;
  }
  characters[11].orders = ORDER_CHASE;
  characters[12].kind = MONSTER_MOROK;
  characters[13].kind |= DEAD;
  alarm_group(1);
  EXPECT_EQ(g.mode, GROUP_ATTACKING);
  // The alarm sets the mode only. It is update_monster_group_mode that points the enemy at the
  // party.
  EXPECT_EQ(g.enemy_group, 42) << "the alarm keeps the stored enemy";
  EXPECT_EQ(characters[10].path[1], DIR_NONE);
  EXPECT_EQ(characters[10].path[0], DIR_E) << "the present step is kept";
  EXPECT_EQ(characters[11].path[1], DIR_E);
  EXPECT_EQ(characters[12].path[1], DIR_E);
  EXPECT_EQ(characters[13].path[1], DIR_NONE) << "the dead are cut too";
}

// The side a seed makes pick_flee_offset look to (one draw, % 4).
uint32_t seed_for_side(int32_t side) {
  // This returns the lowest seed whose first draw, taken % 4, equals side. It never returns for a
  // side outside 0 to 3.
  for (uint32_t seed = 0;; ++seed) {
    random_seed(seed);
    if (random_next() % 4 == side) return seed;
  }
}

struct FleeCase {
  const char* name;
  int32_t side;
  Cell from;
  bool found;
  Cell offset;
};

// With R = 17 and C = 7, sides 0 to 3 are north, south, west and east. The chosen side fixes one
// offset at two spans, -34 or +34 rows or ±14 columns. The other offset starts at minus one span
// and is clamped so the cell stays on the grid: from column 3 it starts at -3, from row 5 at -5. A
// fixed offset that lands off the grid fails, as with 20 - 34 or 150 + 14.
TEST_F(MonsterTargetsTest, FleeOffsetScansTwoViewSpansAwayAndNeverOffTheGrid) {
  // R = 17, C = 7.
  const FleeCase cases[] = {
      {"north, open", 0, {100, 50}, true, {-34, -7}},
      {"north, past the top edge", 0, {20, 50}, false, {}},
      {"south, from the left edge", 1, {100, 3}, true, {34, -3}},
      {"south, past the bottom edge", 1, {300, 50}, false, {}},
      {"west, past the left edge", 2, {100, 10}, false, {}},
      {"west, from the top edge", 2, {5, 50}, true, {-5, -14}},
      {"east, past the right edge", 3, {100, 150}, false, {}},
      {"east, open", 3, {100, 50}, true, {-17, 14}},
  };
  for (const FleeCase& c : cases) {
    place(10, c.from, 1, MONSTER_MOROK);
    random_seed(seed_for_side(c.side));
    // The value 99 cannot be a valid offset, so a found cell shows that both outputs were written.
    int32_t dr = 99;
    int32_t dc = 99;
    EXPECT_EQ(pick_flee_offset(10, dr, dc), c.found) << c.name;
    if (c.found) {
      EXPECT_EQ((Cell{dr, dc}), c.offset) << c.name;
    }
    // This frees the cell that place claimed for member 10, because each case puts the same member
    // on a new cell.
    vacate_cell(c.from, character_number(10));
  }
}

// On row 66 the scan goes east from column 43. Column 43 is a wall, and 44 holds an exit plus an
// occupant, which also counts as taken, so column 45 (offset -5) is chosen.
TEST_F(MonsterTargetsTest, FleeOffsetPassesOverTakenCells) {
  place(10, {100, 50}, 1, MONSTER_MOROK);
  cell_grid[66][43] = CELL_BLOCKED;
  cell_grid[66][44] = CELL_EXIT | character_number(1);
  random_seed(seed_for_side(0));
  int32_t dr = 0;
  int32_t dc = 0;
  ASSERT_TRUE(pick_flee_offset(10, dr, dc));
  EXPECT_EQ((Cell{dr, dc}), (Cell{-34, -5}));
  // The scan runs out when the whole row is taken.
  for (int32_t col = 43; col < 57; ++col) cell_grid[66][col] = CELL_BLOCKED;
  // The row span is 43 to 56, fourteen cells, or two column spans.
  random_seed(seed_for_side(0));
  EXPECT_FALSE(pick_flee_offset(10, dr, dc));
}

}  // namespace
}  // namespace orveld

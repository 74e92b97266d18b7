// The villagers' AI: posts, strolls and sheathed weapons in peace, the
// fight of a hostile or foreign village, the alarm when a villager is hurt,
// and the chase; run in the world simulation harness (fixed seed, the
// 640 x 480 view spans of 17 x 7 tiles) with its invariants checked after
// every world step.

#include "world/village_ai.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "common/random.h"
#include "economy/economy_tables.h"
#include "economy/ground_piles.h"
#include "fixtures/records.h"
#include "world/cell_grid.h"
#include "world/character_actions.h"
#include "world/decision_budget.h"
#include "world/group_update.h"
#include "world/world_test_support.h"
#include "world_simulation.h"

namespace orveld {
namespace {

constexpr uint8_t kAttacked = VILLAGE_HOSTILE | VILLAGE_FOREIGN | VILLAGE_INDEPENDENT;
constexpr uint8_t kApprenticeHealer = CLASS_WARRIOR | (CRAFT_HEALER << kKindCraftShift);
constexpr uint8_t kApprenticeSmith = CLASS_WARRIOR | (CRAFT_SMITH << kKindCraftShift);
constexpr uint8_t kChild = CREATURE | uint8_t{KIND_CHILD};
constexpr uint8_t kWoman = CREATURE | uint8_t{KIND_WOMAN};

Cell dest_of(const CharacterRecord& c) { return {c.dest_row, c.dest_col}; }

class VillageAiTest : public test::WorldSimulation {
 protected:
  static constexpr int32_t kFirst = 10;  // the first villager
  static constexpr uint16_t kRowMin = 100, kRowMax = 140, kColMin = 40, kColMax = 70;

  void SetUp() override {
    WorldSimulation::SetUp();
    make_party({{40, 20}});
    villages[0] = fixtures::unused_village();
    current_village = 0;
  }

  // The village group (culture 0) of the members `kinds` on `cells`, from
  // character 10, each waiting for a decision, in the village of the map.
  int32_t make_village(const std::vector<Cell>& cells, const std::vector<uint8_t>& kinds) {
    const int32_t g = make_group(VILLAGE_GROUP, kFirst, cells);
    GroupRecord& r = groups[g];
    r.home_row_min = kRowMin;
    r.home_row_max = kRowMax;
    r.home_col_min = kColMin;
    r.home_col_max = kColMax;
    for (size_t n = 0; n < kinds.size(); ++n) {
      CharacterRecord& c = characters[kFirst + n];
      c.kind = kinds[n];
      set_character_action(kFirst + static_cast<int32_t>(n), ACTION_STAND);
      c.orders = ORDER_THINK;
    }
    villages[0].map = kMap;
    villages[0].group = static_cast<uint8_t>(g);
    return g;
  }

  static void hold_post(VillageRole role, int32_t holder, Cell post, uint8_t facing) {
    RoleSlot& s = villages[0].roles[role];
    s.holder = static_cast<uint16_t>(holder);
    s.row = static_cast<uint16_t>(post.row);
    s.col = static_cast<uint16_t>(post.col);
    s.facing = facing;
  }

  // Moves a character to another cell on the grid.
  static void move_to(int32_t i, Cell to) {
    CharacterRecord& c = characters[i];
    vacate_cell(cell_of(c), character_number(i));
    c.row = static_cast<uint16_t>(to.row);
    c.col = static_cast<uint16_t>(to.col);
    occupy_cell(to, character_number(i));
  }

  static bool inside_home(const CharacterRecord& c) {
    return c.row >= kRowMin && c.row <= kRowMax && c.col >= kColMin && c.col <= kColMax;
  }
};

// In peace: the elder and the healer walk to their posts and turn to their
// facings, the healer's apprentice takes a place beside the healer's post,
// the smith's apprentice loses its craft (the smith's post is vacant) and
// strolls like the plain villager, the child and the woman; all sheathe,
// and nobody leaves the home rectangle.
TEST_F(VillageAiTest, InPeaceVillagersGoToTheirPostsAndStroll) {
  const std::vector<Cell> starts = {{120, 46}, {136, 66}, {130, 44}, {104, 60}, {126, 56}, {110, 64}, {116, 44}};
  make_village(starts, {CLASS_CHIEF, CLASS_WARRIOR, kApprenticeHealer, kApprenticeSmith, CLASS_WARRIOR, kChild,
                        kWoman});
  const Cell elder_post{110, 50}, healer_post{114, 60};
  hold_post(ROLE_ELDER, kFirst, elder_post, DIR_S);
  hold_post(ROLE_HEALER, kFirst + 1, healer_post, DIR_W);
  std::vector<std::set<std::pair<int32_t, int32_t>>> visited(starts.size());
  run(400, [&](int32_t n) {
    for (size_t k = 0; k < starts.size(); ++k) {
      const CharacterRecord& c = characters[kFirst + k];
      ASSERT_TRUE(inside_home(c)) << "member " << k << " after step " << n;
      visited[k].insert({c.row, c.col});
    }
  });
  const CharacterRecord& elder = characters[kFirst];
  EXPECT_EQ(cell_of(elder), elder_post);
  EXPECT_EQ(elder.facing, DIR_S);
  const CharacterRecord& healer = characters[kFirst + 1];
  EXPECT_EQ(cell_of(healer), healer_post);
  EXPECT_EQ(healer.facing, DIR_W);
  const CharacterRecord& apprentice = characters[kFirst + 2];
  EXPECT_GE(find_adjacent_direction(cell_of(apprentice), healer_post), 0);
  EXPECT_EQ(apprentice.facing, DIR_W);
  EXPECT_EQ(apprentice.kind, kApprenticeHealer);
  EXPECT_EQ(characters[kFirst + 3].kind, CLASS_WARRIOR) << "the smith's post is vacant";
  for (int32_t k = 0; k < 5; ++k) EXPECT_EQ(characters[kFirst + k].flags & ARMED, 0) << k;
  // The holders and the apprentice, at their places, stand still for good.
  for (int32_t k = 0; k < 3; ++k) {
    EXPECT_EQ(characters[kFirst + k].action, ACTION_STAND_UNARMED) << k;
    EXPECT_EQ(characters[kFirst + k].orders, ORDER_THINK) << k;
  }
  for (size_t k = 3; k < starts.size(); ++k) EXPECT_GE(visited[k].size(), 3u) << "member " << k << " strolls";
}

// A hostile village fights a party member inside its home rectangle: the
// fighters draw their weapons and go for the hero while the child and the
// woman run about. The hero leaves, far off: the next mode run calms the
// village, but a chase goes on to its end (a villager's chase knows no
// rectangle), and only at their next decisions do the fighters sheathe.
TEST_F(VillageAiTest, AHostileVillageFightsATrespasserAndCalmsDownWhenItLeaves) {
  const int32_t g =
      make_village({{120, 46}, {124, 46}, {128, 46}, {120, 60}, {124, 60}},
                   {CLASS_WARRIOR, CLASS_WARRIOR, CLASS_WARRIOR, kChild, kWoman});
  for (int32_t k = 0; k < 5; ++k) characters[kFirst + k].flags = 0;
  villages[0].flags = VILLAGE_HOSTILE;
  move_to(hero, {124, 52});
  // The village upkeep runs the mode every 16th world step.
  int32_t step = 0;
  const auto mode_run = [&] {
    if (++step % 16 == 0) update_village_group_mode(0);
  };
  std::vector<std::set<std::pair<int32_t, int32_t>>> visited(5);
  const int32_t struck = run_until(
      [&] {
        mode_run();
        for (int32_t k = 3; k < 5; ++k) visited[k].insert({characters[kFirst + k].row, characters[kFirst + k].col});
        for (int32_t k = 0; k < 3; ++k)
          if (characters[kFirst + k].action != ACTION_STRIKE) return false;
        return true;
      },
      300);
  ASSERT_NE(struck, -1) << "the three fighters strike the hero";
  EXPECT_EQ(groups[g].mode, GROUP_ATTACKING);
  EXPECT_EQ(groups[g].enemy_group, 0);
  for (int32_t k = 0; k < 3; ++k) {
    EXPECT_NE(characters[kFirst + k].flags & ARMED, 0) << k;
    EXPECT_EQ(characters[kFirst + k].target, character_number(hero)) << k;
  }
  for (int32_t k = 3; k < 5; ++k) EXPECT_GE(visited[k].size(), 2u) << "member " << k << " runs about";
  move_to(hero, {40, 20});
  const int32_t sheathed = run_until(
      [&] {
        mode_run();
        for (int32_t k = 0; k < 3; ++k)
          if (characters[kFirst + k].flags & ARMED) return false;
        return true;
      },
      1000);
  EXPECT_NE(sheathed, -1);
  EXPECT_EQ(groups[g].mode, GROUP_CALM);
}

// Seed 1 draws 16838, 5758, 10113: side 2 (rows added, columns taken
// away), offsets 5758 % 34 = 12 and 10113 % 14 = 5. From a cell inside the
// home rectangle the walk starts there, from one outside at its middle.
TEST_F(VillageAiTest, AWanderDestinationIsDrawnAroundTheVillagerOrTheHomesMiddle) {
  make_village({{110, 50}}, {CLASS_WARRIOR});
  const std::pair<Cell, Cell> cases[] = {{{110, 50}, {122, 45}}, {{90, 20}, {132, 50}}};
  for (const auto& [from, to] : cases) {
    move_to(kFirst, from);
    random_seed(1);
    ASSERT_TRUE(pick_wander_destination(kFirst));
    const CharacterRecord& c = characters[kFirst];
    EXPECT_EQ(dest_of(c), to);
    EXPECT_EQ(c.orders, ORDER_MOVE | ORDER_THINK);
    EXPECT_EQ(c.path[1], DIR_NONE);
  }
}

// However small the home rectangle, a stroll never ends on its edge, nor
// on a taken cell; a home without inner cells gives up after ten tries.
TEST_F(VillageAiTest, AWanderDestinationIsNeverOnTheHomesEdge) {
  const int32_t g = make_village({{120, 55}}, {CLASS_WARRIOR});
  occupy_cell({119, 55}, CELL_BLOCKED);
  struct Home {
    uint16_t row_min, row_max, col_min, col_max;
    bool found;
  };
  for (const Home& h : {Home{116, 124, 52, 58, true}, Home{118, 122, 54, 57, true}, Home{119, 121, 54, 56, false}}) {
    GroupRecord& r = groups[g];
    r.home_row_min = h.row_min;
    r.home_row_max = h.row_max;
    r.home_col_min = h.col_min;
    r.home_col_max = h.col_max;
    int32_t found = 0;
    for (uint32_t seed = 0; seed < 300; ++seed) {
      random_seed(seed);
      if (!pick_wander_destination(kFirst)) continue;
      ++found;
      const CharacterRecord& c = characters[kFirst];
      EXPECT_GT(c.dest_row, h.row_min) << seed;
      EXPECT_LT(c.dest_row, h.row_max) << seed;
      EXPECT_GT(c.dest_col, h.col_min) << seed;
      EXPECT_LT(c.dest_col, h.col_max) << seed;
      EXPECT_NE(dest_of(c), (Cell{119, 55})) << seed;
    }
    EXPECT_EQ(found > 0, h.found) << h.row_min;
  }
}

// A foreign village fights only an armed stranger (a weapon in the backpack
// counts); a hostile one anybody inside its home rectangle; the dead and
// those outside never count.
TEST_F(VillageAiTest, TheModeFollowsTheVillagesFlagsAndTheTrespasser) {
  const int32_t g = make_village({{110, 50}}, {CLASS_WARRIOR});
  groups[g].kind = VILLAGE_GROUP | 1;  // people 1
  items[5] = fixtures::item_of(ITEM_BLADE, 1);
  struct Case {
    const char* name;
    uint8_t flags;
    uint8_t people;
    bool backpack_blade, inside, dead;
    int32_t attacks;
  };
  const Case cases[] = {
      {"a friendly village", 0, 0, true, true, false, 0},
      {"foreign: an armed stranger", VILLAGE_FOREIGN, 0, true, true, false, 1},
      {"foreign: an unarmed stranger", VILLAGE_FOREIGN, 0, false, true, false, 0},
      {"foreign: one of its own people", VILLAGE_FOREIGN, 1, true, true, false, 0},
      {"foreign: a stranger outside", VILLAGE_FOREIGN, 0, true, false, false, 0},
      {"hostile: anybody", VILLAGE_HOSTILE, 1, false, true, false, 1},
      {"hostile: a dead hero", VILLAGE_HOSTILE, 1, false, true, true, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CharacterRecord& h = characters[hero];
    h.body_set = k.people;
    h.equipment[ITEM_BLADE] = 0;
    h.backpack[0] = k.backpack_blade ? 5 : 0;
    h.kind = static_cast<uint8_t>(k.dead ? CLASS_WARRIOR | uint8_t{DEAD} : CLASS_WARRIOR);
    move_to(hero, k.inside ? Cell{120, 60} : Cell{40, 20});
    villages[0].flags = k.flags;
    groups[g].mode = k.attacks ? GROUP_CALM : GROUP_ATTACKING;
    groups[g].enemy_group = 7;
    EXPECT_EQ(update_village_group_mode(0), k.attacks);
    EXPECT_EQ(groups[g].mode, k.attacks ? GROUP_ATTACKING : GROUP_CALM);
    EXPECT_EQ(groups[g].enemy_group, k.attacks ? 0 : 7);
  }
}

// In a fight each decision of a child or a woman counts a search before the
// path search of its run: two of them use up the step's budget, and the
// third, standing, goes on standing.
TEST_F(VillageAiTest, InAFightChildrenAndWomenCountAgainstTheBudget) {
  const int32_t g = make_village({{110, 50}, {120, 50}, {130, 50}}, {kChild, kWoman, kChild});
  groups[g].mode = GROUP_ATTACKING;
  update_groups();
  EXPECT_EQ(ai_searches_this_tick, 4);
  EXPECT_EQ(characters[kFirst].action, ACTION_WALK);
  EXPECT_EQ(characters[kFirst + 1].action, ACTION_WALK);
  EXPECT_EQ(characters[kFirst + 2].action, ACTION_STAND);
  EXPECT_EQ(characters[kFirst + 2].frame, 1) << "its stand animation ran";
  EXPECT_EQ(last_decided, kFirst + 1);
}

// A calm specialist away from its post sheathes first, walks to the post at
// its next decision, and there turns one step a decision toward the post's
// facing, then stands.
TEST_F(VillageAiTest, ASpecialistSheathesWalksToItsPostAndTurns) {
  make_village({{110, 50}}, {CLASS_CHIEF});
  hold_post(ROLE_VOIVODE, kFirst, {110, 56}, DIR_SE);
  CharacterRecord& c = characters[kFirst];
  c.facing = DIR_N;
  EXPECT_EQ(decide_villager_action(kFirst), 1);
  EXPECT_EQ(c.flags & ARMED, 0);
  EXPECT_EQ(c.action, ACTION_STAND_UNARMED);
  EXPECT_EQ(decide_villager_action(kFirst), 1);
  EXPECT_EQ(c.action, ACTION_WALK_UNARMED);
  EXPECT_EQ(dest_of(c), (Cell{110, 56}));
  EXPECT_EQ(c.orders, ORDER_MOVE);
  move_to(kFirst, {110, 56});
  set_character_action(kFirst, ACTION_STAND_UNARMED);
  c.orders = ORDER_THINK;
  for (const uint8_t facing : {DIR_NE, DIR_E, DIR_SE}) {
    EXPECT_EQ(decide_villager_action(kFirst), 1);
    EXPECT_EQ(c.facing, facing);
  }
  EXPECT_EQ(decide_villager_action(kFirst), 0);
  EXPECT_EQ(c.action, ACTION_STAND_UNARMED);
  EXPECT_EQ(c.orders, ORDER_THINK);
}

// Craft bits 4 to 7 are no apprenticeship: such a villager keeps them when
// every post is vacant (4 would otherwise name the voivode's post, 5 to 7 no
// post at all), and a voivode whose bits read 4 walks onto its own post, not
// beside it.
TEST_F(VillageAiTest, CraftBitsFourToSevenAreNoApprenticeship) {
  const std::vector<uint8_t> crafts = {4, 5, 6, 7};
  std::vector<Cell> cells;
  std::vector<uint8_t> kinds;
  for (size_t n = 0; n < crafts.size(); ++n) {
    cells.push_back({110, static_cast<int32_t>(44 + 4 * n)});
    kinds.push_back(static_cast<uint8_t>(CLASS_WARRIOR | (crafts[n] << kKindCraftShift)));
  }
  make_village(cells, kinds);
  for (size_t n = 0; n < crafts.size(); ++n) {
    CharacterRecord& c = characters[kFirst + n];
    c.flags &= static_cast<uint8_t>(~ARMED);
    set_character_action(kFirst + static_cast<int32_t>(n), ACTION_STAND_UNARMED);
  }
  for (size_t n = 0; n < crafts.size(); ++n) {
    SCOPED_TRACE(static_cast<int>(crafts[n]));
    decide_villager_action(kFirst + static_cast<int32_t>(n));
    EXPECT_EQ(characters[kFirst + n].kind, kinds[n]) << "all posts are vacant";
  }
  const Cell post{120, 60};
  hold_post(ROLE_VOIVODE, kFirst, post, DIR_S);
  EXPECT_EQ(decide_villager_action(kFirst), 1);
  EXPECT_EQ(dest_of(characters[kFirst]), post);
  EXPECT_EQ(characters[kFirst].orders, ORDER_MOVE);
  EXPECT_EQ(characters[kFirst].kind, kinds[0]);
}

// A wound or a death turns the village hostile, foreign and independent and
// alarms the group at once: members not chasing stop after their present
// step. A thinking member that is recoiling or dying decides nothing until
// its action ends.
TEST_F(VillageAiTest, AHurtVillagerAlarmsTheGroupAndTheVillage) {
  for (const uint8_t action : {ACTION_RECOIL, ACTION_RECOIL_UNARMED, ACTION_DIE}) {
    SCOPED_TRACE(static_cast<int>(action));
    reset_cell_grid_state();
    make_party({{40, 20}});
    next_group = 1;
    const int32_t g = make_village({{110, 50}, {120, 50}, {130, 50}}, {CLASS_WARRIOR, CLASS_WARRIOR, CLASS_WARRIOR});
    villages[0].flags = 0;
    CharacterRecord& hurt = characters[kFirst];
    set_character_action(kFirst, action);
    hurt.orders = ORDER_THINK;
    characters[kFirst + 1].orders = ORDER_CHASE;
    characters[kFirst + 1].path[1] = DIR_E;
    characters[kFirst + 2].orders = 0;
    characters[kFirst + 2].path[1] = DIR_E;
    // A recoil ends after its last frame, a death acts at its second-to-last.
    const int32_t steps = action == ACTION_DIE ? hurt.frame_count - 1 : hurt.frame_count;
    for (int32_t n = 1; n < steps; ++n) {
      update_village_group(g);
      ASSERT_EQ(groups[g].mode, GROUP_CALM) << n;
      ASSERT_EQ(last_decided, kNoCharacter) << n;
    }
    update_village_group(g);
    EXPECT_EQ(villages[0].flags, kAttacked);
    EXPECT_EQ(groups[g].mode, GROUP_ATTACKING);
    EXPECT_EQ(characters[kFirst + 1].path[1], DIR_E) << "a chaser keeps its way";
    EXPECT_EQ(characters[kFirst + 2].path[1], DIR_NONE);
    if (action == ACTION_DIE) {
      EXPECT_NE(hurt.kind & DEAD, 0);
      EXPECT_EQ(hurt.orders, 0);
      EXPECT_EQ(cell_occupant({110, 50}), 0);
    } else {
      EXPECT_EQ(hurt.action, ACTION_STAND);
      EXPECT_EQ(hurt.orders, ORDER_THINK);
    }
  }
}

// A request stands the villager after a recoil or a blow, or when thinking
// is now its only order; a shot, or a walk with another order, goes on.
TEST_F(VillageAiTest, ARequestForADecisionLeavesAShooterShooting) {
  make_village({{110, 50}}, {CLASS_WARRIOR});
  struct Case {
    uint8_t action, orders, after;
  };
  for (const Case& k : {Case{ACTION_SHOOT, ORDER_SHOOT, ACTION_SHOOT}, Case{ACTION_SHOOT, 0, ACTION_STAND},
                        Case{ACTION_STRIKE, ORDER_CHASE, ACTION_STAND}, Case{ACTION_RECOIL, ORDER_CHASE, ACTION_STAND},
                        Case{ACTION_RECOIL_UNARMED, ORDER_CHASE, ACTION_STAND},
                        Case{ACTION_WALK, ORDER_MOVE, ACTION_WALK}}) {
    CharacterRecord& c = characters[kFirst];
    c.path[0] = DIR_NONE;
    set_character_action(kFirst, k.action);
    c.orders = k.orders;
    request_villager_decision(kFirst);
    EXPECT_EQ(c.action, k.after) << static_cast<int>(k.action) << " " << static_cast<int>(k.orders);
    EXPECT_NE(c.orders & ORDER_THINK, 0);
  }
}

// A villager chasing with its weapons sheathed follows a target that
// stepped beside its destination, however far from home (a creature would
// give up at its guard rectangle); a target two cells away, or dead, makes
// it forget the target and decide again.
TEST_F(VillageAiTest, AVillagersChaseMendsItsPathOrForgetsTheTarget) {
  make_village({{110, 50}}, {CLASS_WARRIOR});
  struct Case {
    const char* name;
    Cell target_at;
    bool dead;
    int32_t asked;
    Cell dest_after;
    uint8_t last_step_after;
  };
  const Case cases[] = {
      {"onto the cell before the destination", {110, 55}, false, 0, {110, 55}, DIR_NONE},
      {"beside the destination and the cell before", {109, 56}, false, 0, {109, 56}, DIR_NE},
      {"two cells on", {110, 58}, false, 1, {110, 56}, DIR_E},
      {"dead", {110, 56}, true, 1, {110, 56}, DIR_E},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    move_to(hero, k.target_at);
    characters[hero].kind = static_cast<uint8_t>(k.dead ? CLASS_WARRIOR | uint8_t{DEAD} : CLASS_WARRIOR);
    CharacterRecord& c = characters[kFirst];
    c.flags = 0;
    c.orders = ORDER_CHASE;
    c.target = static_cast<int16_t>(character_number(hero));
    c.dest_row = 110;
    c.dest_col = 56;
    c.path[0] = DIR_E;
    c.path[1] = DIR_E;
    c.path[2] = DIR_NONE;
    c.action = ACTION_WALK_UNARMED;
    EXPECT_EQ(update_villager_chase(kFirst), k.asked);
    EXPECT_EQ(dest_of(c), k.dest_after);
    EXPECT_EQ(c.path[1], k.last_step_after);
    EXPECT_EQ(c.target, k.asked ? 0 : character_number(hero));
    EXPECT_EQ((c.orders & ORDER_THINK) != 0, k.asked == 1);
  }
}

// A villager's killing blow pays it a quarter of the victim's fighting
// strength as experience and the whole as melee skill, ends its close-in
// order, leaves the body's loot on its cell, and asks for a decision. The
// striker always hits (agility 200) and the hero has a single hit point.
TEST_F(VillageAiTest, AVillagersKillPaysItAndLeavesTheLoot) {
  make_village({{110, 50}}, {CLASS_WARRIOR});
  move_to(hero, {110, 51});
  CharacterRecord& h = characters[hero];
  h.hit_points = 1;
  h.strength = h.strength_base = 40;
  h.agility = h.agility_base = 30;
  h.endurance = h.endurance_base = 30;
  h.facing = DIR_E;  // its back to the striker: no evasion
  items[1] = fixtures::item_of(ITEM_ALCHEMY, 1);
  h.backpack[0] = 1;
  CharacterRecord& x = characters[kFirst];
  x.agility = x.agility_base = 200;
  x.strength = x.strength_base = 28;
  x.facing = DIR_E;
  x.orders = ORDER_CHASE | ORDER_CLOSE_IN;
  x.target = static_cast<int16_t>(character_number(hero));
  x.dest_row = 110;
  x.dest_col = 51;
  set_character_action(kFirst, ACTION_STRIKE);
  for (int32_t n = 0; n < x.frame_count; ++n) update_village_group(1);
  EXPECT_EQ(h.action, ACTION_DIE);
  EXPECT_EQ(h.hit_points, 0);
  EXPECT_GT(x.melee_skill, 0);
  EXPECT_EQ(x.experience, x.melee_skill / 4);
  EXPECT_EQ(x.target, 0);
  EXPECT_EQ(x.orders, ORDER_THINK | ORDER_CHASE);
  EXPECT_EQ(x.action, ACTION_STAND);
  const GroundPileRecord* pile = find_pile_at(110, 51);
  ASSERT_NE(pile, nullptr);
  EXPECT_EQ(pile->items[0], 1);
}

}  // namespace
}  // namespace orveld

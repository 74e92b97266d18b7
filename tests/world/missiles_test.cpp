// Arrows: the launch with its vector worked by hand, the flight through the
// cell grid in single precision, hits on characters and buildings, the
// packed table of 100, and the bow's wear and the arrows spent.
//
// The worked shot: the hero stands on (100, 50), whose centre is (2958, 1616),
// facing east, and aims at (100, 56), centre (3306, 1616). The arrow starts
// at the bow hand (2958 + 80, 1616 - 58) = (3038, 1558) and aims at
// (3306, 1616 - 30) = (3306, 1586): spans 268 x 0.25 + 0.001 = 67.001 and
// 28 x 0.25 + 0.001 = 7.001, so the step is 268 / 67.001f = 3.99994 (float
// 0x1.fffe0cp+1) and 28 / 67.001f = 0.417904 (0x1.abef16p-2). Added in
// single precision near x = 3040, where floats lie 1/4096 apart, each
// 3.99994 rounds to a whole 4: after one world step x is 3070 exactly (in
// double it would be 3069.9995 and truncate to 3069).

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/random.h"
#include "economy/economy_tables.h"
#include "economy/item_kinds.h"
#include "fixtures/item_census.h"
#include "fixtures/records.h"
#include "fixtures/rle_sprite_writer.h"
#include "fixtures/world_builders.h"
#include "services/game_memory.h"
#include "world/character_actions.h"
#include "world/character_values.h"
#include "world/decision_budget.h"
#include "world/group_update.h"
#include "world/missile_flight.h"
#include "world/missile_hits.h"
#include "world/missiles.h"
#include "world/party.h"
#include "world/sprite_hit_test.h"
#include "world_simulation.h"

namespace orveld {
namespace {

constexpr uint8_t kShortBow = 6;       // value 64, range 12
constexpr uint8_t kFlintArrows = 30;   // value 1
constexpr uint16_t kBow = 1;           // item numbers
constexpr uint16_t kQuiver = 2;
constexpr int32_t kAnt = 10;           // the target's index
constexpr Cell kArcherCell{100, 50};
constexpr Cell kTargetCell{100, 56};

class MissilesTest : public test::WorldSimulation {
 protected:
  void SetUp() override {
    WorldSimulation::SetUp();
    make_party({kArcherCell});
    arm_archer(0, kBow, kQuiver, 5);
    archer().facing = DIR_E;
    aim_at(kTargetCell);
  }

  static CharacterRecord& archer() { return characters[0]; }

  // A short bow of wear 16 and `arrows` flint arrows, the bow in hand.
  static void arm_archer(int32_t i, uint16_t bow, uint16_t quiver, int32_t arrows) {
    CharacterRecord& c = characters[i];
    items[bow] = fixtures::item_of(ITEM_BOW, kShortBow);
    items[bow].wear = 16.0f;
    items[quiver] = fixtures::item_of(ITEM_ARROWS, kFlintArrows);
    items[quiver].count = arrows;
    c.equipment[ITEM_BOW] = bow;
    c.quiver = quiver;
    c.weapon_slot = ITEM_BOW;
    const Pixel centre = get_cell_centre_pixel({c.row, c.col});
    c.pixel_x = centre.x;
    c.pixel_y = centre.y;
  }

  static void aim_at(Cell cell) {
    archer().dest_row = static_cast<uint16_t>(cell.row);
    archer().dest_col = static_cast<uint16_t>(cell.col);
  }

  // An ant on `cell` in a creature group of its own: no armour, agility 0
  // (it evades only a roll of 0), endurance 16.
  int32_t place_ant(Cell cell) {
    const int32_t group = make_group(CREATURE_GROUP | uint8_t{MONSTER_GIANT_ANT}, kAnt, {cell}, CREATURE | uint8_t{MONSTER_GIANT_ANT});
    CharacterRecord& ant = characters[kAnt];
    ant.endurance = ant.endurance_base = 16;
    return group;
  }

  static void expect_census() { EXPECT_EQ(fixtures::item_census_faults(), ""); }
};

TEST_F(MissilesTest, LaunchSetsTheWorkedVectorAndWearsTheBow) {
  ASSERT_EQ(launch_missile(0), 1);
  ASSERT_EQ(missile_count, 1);
  const MissileRecord& m = missiles[0];
  EXPECT_EQ(m.x, 3038.0f);
  EXPECT_EQ(m.y, 1558.0f);
  EXPECT_EQ(m.step_x, 0x1.fffe0cp+1f);
  EXPECT_EQ(m.step_y, 0x1.abef16p-2f);
  EXPECT_EQ(m.shooter, 0);
  EXPECT_EQ(m.bow_value, 64);
  EXPECT_EQ(m.arrow_kind, kFlintArrows);
  EXPECT_EQ(m.bane, -1);
  EXPECT_EQ(m.lifetime, 12);
  EXPECT_EQ(m.picture, 192);  // 184 + 2 x east
  EXPECT_EQ(m.draw_dx, -32);
  EXPECT_EQ(m.draw_dy, -3);
  EXPECT_EQ(items[kBow].wear, 16.0f + -0.1f);  // single precision
  EXPECT_EQ(items[kQuiver].count, 5);          // the caller spends the arrow
}

// Each facing starts the arrow at its own bow hand and shifts its picture.
TEST_F(MissilesTest, TheFacingPicksTheBowHandAndPicture) {
  struct Case { int8_t facing; float x, y; int32_t dx, dy; uint8_t picture; };
  const Case cases[] = {
      {DIR_W, 2888, 1551, 0, -3, 184},   {DIR_NW, 2910, 1517, 0, 0, 186},
      {DIR_N, 2970, 1531, -3, 0, 188},   {DIR_NE, 3026, 1526, -29, 0, 190},
      {DIR_SE, 3010, 1590, -29, -17, 194}, {DIR_S, 2950, 1606, -3, -23, 196},
      {DIR_SW, 2898, 1585, 0, -17, 198},
  };
  for (const Case& c : cases) {
    missile_count = 0;
    archer().facing = c.facing;
    ASSERT_EQ(launch_missile(0), 1);
    const MissileRecord& m = missiles[0];
    EXPECT_EQ(m.x, c.x) << int{c.facing};
    EXPECT_EQ(m.y, c.y) << int{c.facing};
    EXPECT_EQ(m.draw_dx, c.dx) << int{c.facing};
    EXPECT_EQ(m.draw_dy, c.dy) << int{c.facing};
    EXPECT_EQ(m.picture, c.picture) << int{c.facing};
  }
}

// The flight worked out sub-step by sub-step from the vector above: the test
// point (trunc x, trunc y + 30) first falls in (100, 56) at the seventh
// sub-step of the eighth world step, at (3286, 1583.906494140625).
TEST_F(MissilesTest, TheArrowStrikesWhereTheSingleStepsBringIt) {
  place_ant(kTargetCell);
  ASSERT_EQ(launch_missile(0), 1);
  update_missiles();
  EXPECT_EQ(missiles[0].x, 3070.0f);
  EXPECT_EQ(missiles[0].y, 1561.3427734375f);
  for (int32_t step = 2; step <= 7; ++step) update_missiles();
  ASSERT_EQ(missile_count, 1);
  EXPECT_EQ(missiles[0].x, 3262.0f);
  EXPECT_EQ(missiles[0].y, 1581.3994140625f);
  EXPECT_EQ(characters[kAnt].hit_points, 1600);

  update_missiles();
  EXPECT_EQ(missile_count, 0);
  EXPECT_EQ(hit_test_x, 3286);
  EXPECT_EQ(hit_test_y, 1583 + 30);
  // 64 x 1 damage: H = 44.8 in single precision is 44.79999923..., so
  // D = trunc(16 x ((19.2 + H) / 16 + 1)) = trunc(79.9999992) = 79, not 80.
  EXPECT_EQ(characters[kAnt].hit_points, 1600 - 79);
  EXPECT_EQ(characters[kAnt].action, ACTION_RECOIL);
  expect_census();
}

TEST_F(MissilesTest, AKillPaysExperienceAndBowSkillAndLeavesLoot) {
  place_ant(kTargetCell);
  CharacterRecord& ant = characters[kAnt];
  ant.hit_points = 50;
  ant.strength = ant.strength_base = 40;
  ant.agility = ant.agility_base = 20;
  archer().flags &= static_cast<uint8_t>(~AUTO_DEVELOP);
  ASSERT_EQ(launch_missile(0), 1);
  for (int32_t step = 1; step <= 8; ++step) update_missiles();
  ASSERT_EQ(missile_count, 0);
  EXPECT_EQ(ant.hit_points, 0);
  EXPECT_EQ(ant.action, ACTION_DIE);
  EXPECT_EQ(ant.orders, 0);
  // A creature's strength: trunc(0.1 x 0 + (0.2 x 20 + 0.3 x 40 + 0.3 x 16)) = 20.
  EXPECT_EQ(archer().bow_skill, 20);
  EXPECT_EQ(archer().melee_skill, 0);
  EXPECT_EQ(archer().experience, 20 / 4);
  expect_census();
}

// An arrow passes the shooter's own cell, blocked cells without missile bits
// and dying characters; the dying one's group is alarmed all the same.
TEST_F(MissilesTest, ArrowsPassBlockedCellsAndTheDying) {
  const int32_t ants = place_ant({99, 52});  // the first cell the arrow tests
  set_character_action(kAnt, ACTION_DIE);
  cell_grid[98][52] = CELL_BLOCKED;
  ASSERT_EQ(launch_missile(0), 1);
  // A second arrow of the hero's over the hero's own cell centre.
  MissileRecord& own = fixtures::place_missile(2958, 1616 - 30, IMAGE_MISSILE, -1);
  own.step_y = -1;
  own.lifetime = 5;
  update_missiles();
  ASSERT_EQ(missile_count, 2);
  EXPECT_EQ(missiles[0].x, 3070.0f);
  EXPECT_EQ(missiles[1].y, 1586.0f - 8);
  EXPECT_EQ(groups[ants].mode, GROUP_ATTACKING);
}

TEST_F(MissilesTest, MissileBitsStopTheArrow) {
  cell_grid[99][52] |= CELL_MISSILE_STOP;
  ASSERT_EQ(launch_missile(0), 1);
  update_missiles();
  EXPECT_EQ(missile_count, 0);
}

// A villager hit by a villager's arrow still turns the village hostile; a
// party member's portrait is drawn again even when it evades.
TEST_F(MissilesTest, HitsAlarmTheVillageAndRedrawPortraits) {
  current_village = 0;
  villages[0] = fixtures::unused_village();
  const int32_t village = make_group(VILLAGE_GROUP, 20, {{100, 40}, {98, 45}});
  arm_archer(20, 3, 4, 5);
  characters[20].facing = DIR_NE;
  const MissileRecord shot{0, 0, 3045, 1560, 0, 20, 64, 0, 0, 190, 5, -1, kFlintArrows};
  missiles[0] = shot;  // the point tests (99, 52) first
  missile_count = 1;
  vacate_cell({98, 45}, character_number(21));
  characters[21].row = 99;
  characters[21].col = 52;
  occupy_cell({99, 52}, character_number(21));
  update_missiles();
  EXPECT_EQ(missile_count, 0);
  EXPECT_EQ(villages[0].flags & kVillageAttacked, kVillageAttacked);
  EXPECT_EQ(groups[village].mode, GROUP_ATTACKING);

  // The hero, agility 200, evades every arrow: still its portrait is queued.
  archer().agility = archer().agility_base = 200;
  missiles[0] = shot;
  missiles[0].x = 2958;
  missiles[0].y = 1616 - 30;  // right over the hero's cell centre
  missiles[0].shooter = 20;
  missile_count = 1;
  portrait_requests.reset();
  update_missiles();
  EXPECT_EQ(missile_count, 0);
  EXPECT_EQ(archer().hit_points, 1600);
  EXPECT_TRUE(portrait_requests.test(0));
}

// Lifetimes 1, 1 and 5: the first two end in this step, and the third still
// makes its eight sub-steps in it.
TEST_F(MissilesTest, ExpiredMissilesLeaveThePackedTable) {
  for (const uint8_t lifetime : {1, 1, 5}) {
    MissileRecord& m = fixtures::place_missile(3038, 1558, IMAGE_MISSILE, -1);
    m.step_x = 1;
    m.lifetime = lifetime;
  }
  update_missiles();
  ASSERT_EQ(missile_count, 1);
  EXPECT_EQ(missiles[0].lifetime, 4);
  EXPECT_EQ(missiles[0].x, 3046.0f);
}

// With 100 arrows in flight a shot launches nothing and spends nothing; so
// does a shot with the bow or the quiver emptied, which leaves item 0 alone.
TEST_F(MissilesTest, AShotThatCannotFlySpendsNothing) {
  struct Case { const char* name; int32_t in_flight; uint16_t bow; uint16_t quiver; };
  const Case cases[] = {{"full table", kMissileCapacity, kBow, kQuiver},
                        {"no bow", 0, 0, kQuiver},
                        {"no arrows", 0, kBow, 0}};
  for (const Case& c : cases) {
    missile_count = c.in_flight;
    archer().equipment[ITEM_BOW] = c.bow;
    archer().quiver = c.quiver;
    set_character_action(0, ACTION_SHOOT);
    archer().frame = static_cast<uint8_t>(archer().frame_count - 6);
    const ItemRecord item0 = items[0];
    update_groups();
    EXPECT_EQ(missile_count, c.in_flight) << c.name;
    EXPECT_EQ(items[kBow].wear, 16.0f) << c.name;
    EXPECT_EQ(items[kQuiver].count, 5) << c.name;
    EXPECT_EQ(std::memcmp(&items[0], &item0, sizeof(ItemRecord)), 0) << c.name;
  }
}

// The shot taken through the shooting action: one arrow leaves the quiver;
// the last one frees it, and a bow worn through is freed with its slot.
TEST_F(MissilesTest, TheShotSpendsTheArrowAndTheBowWearsOut) {
  items[kQuiver].count = 1;
  items[kBow].wear = 0.1f;
  set_character_action(0, ACTION_SHOOT);
  archer().frame = static_cast<uint8_t>(archer().frame_count - 6);
  update_groups();
  EXPECT_EQ(missile_count, 1);
  EXPECT_EQ(archer().quiver, 0);
  EXPECT_EQ(items[kQuiver].item_class, ITEM_FREE);
  EXPECT_EQ(archer().equipment[ITEM_BOW], 0);
  EXPECT_EQ(items[kBow].item_class, ITEM_FREE);
  expect_census();
}

// The line of fire flies the worked shot's path (the hero faces the target,
// so the bow hand is the same): it tests (99, 52), (98, 52), (99, 53), (98,
// 53), (99, 54), (100, 54), (99, 55), (100, 55) and then (100, 56). The
// short bow's 12 cells allow 96 sub-steps, about 384 pixels.
TEST_F(MissilesTest, TheLineOfFireAndItsCharge) {
  struct Case { const char* name; Cell aim; Cell cell; uint16_t word; int32_t clear; int32_t searches; };
  const Case cases[] = {
      {"two cells away", {100, 52}, {0, 0}, 0, -1, 0},
      {"clear", kTargetCell, {0, 0}, 0, 1, 1},
      {"beyond the bow's reach", {100, 60}, {0, 0}, 0, 0, 1},
      {"someone in the way", kTargetCell, {99, 53}, 11, 0, 1},
      {"a blocked cell", kTargetCell, {99, 53}, CELL_BLOCKED, 1, 1},
      {"missile bits", kTargetCell, {99, 53}, CELL_MISSILE_STOP, 0, 1},
  };
  for (const Case& c : cases) {
    const uint16_t kept = cell_word(c.cell);
    cell_word(c.cell) |= c.word;
    ai_searches_this_tick = 0;
    EXPECT_EQ(check_line_of_fire(0, c.aim.row, c.aim.col, 11), c.clear) << c.name;
    EXPECT_EQ(ai_searches_this_tick, c.searches) << c.name;
    cell_word(c.cell) = kept;
  }
}

// The scan counts one search, and each line test at three cells or more one
// more: the ant two cells away costs nothing, the one out of reach one, and
// the one in a clear line one, and becomes the target.
TEST_F(MissilesTest, TheRangedTargetSearchChargesTheBudget) {
  groups[0].kind |= ROAMING;
  const int32_t ants = make_group(CREATURE_GROUP | uint8_t{MONSTER_GIANT_ANT}, kAnt, {{100, 52}, {100, 58}, kTargetCell},
                                  CREATURE | uint8_t{MONSTER_GIANT_ANT});
  ai_searches_this_tick = 0;
  ASSERT_EQ(find_ranged_target(0), 1);
  EXPECT_EQ(archer().target, character_number(kAnt + 2));
  EXPECT_EQ(ai_searches_this_tick, 3);

  groups[ants].kind = GROUP_UNUSED;  // no enemy left
  archer().orders = ORDER_SHOOT;
  EXPECT_EQ(find_ranged_target(0), 0);
  EXPECT_EQ(archer().orders, 0);
}

// The party's archer shoots an ant to death through the world step before it
// comes close; every step keeps each item held once, arrows spent and bow
// worn included.
TEST_F(MissilesTest, AnArcherShootsAnAntDownAndTheItemsStayHeld) {
  groups[0].kind |= ROAMING;
  place_ant(kTargetCell);
  characters[kAnt].hit_points = 150;  // two arrows of 79
  items[kQuiver].count = 30;
  archer().orders = ORDER_SHOOT | ORDER_THINK;
  const int32_t steps = run_until([] { return !is_alive(characters[kAnt]); });
  ASSERT_GT(steps, 0);
  EXPECT_EQ(items[kQuiver].count, 28);
  EXPECT_EQ(items[kBow].wear, 16.0f + -0.1f + -0.1f);
  EXPECT_GT(archer().bow_skill, 0);
}

// The shooter's map object target, struck by its pixels on a cell with
// missile bits: a building of the village decays in 21 of 100 hits, and each
// hit alarms the village; an object that is no building only stops the arrow.
class BuildingHitTest : public MissilesTest {
 protected:
  void SetUp() override {
    MissilesTest::SetUp();
    ASSERT_GT(allocate_game_memory(1 << 20, 1 << 20), 0);
    // A 40 x 60 solid picture over the point the arrow first tests, (3038, 1588).
    ASSERT_TRUE(fixtures::give_object_type(0, fixtures::solid_rle8_picture(40, 60, 1)));
    fixtures::place_object(0, 0, 3020, 1560, OBJECT_ATTACKABLE);
    cell_grid[99][52] |= CELL_MISSILE_STOP;
    current_village = 0;
    villages[0] = fixtures::unused_village();
    villages[0].group = static_cast<uint8_t>(make_group(VILLAGE_GROUP, 20, {{90, 40}}));
    for (BuildingSlot& b : villages[0].buildings) b.map_object = 500;
    villages[0].buildings[2].map_object = 0;
    villages[0].buildings[2].stage = 1;
    archer().target = -1;  // map object 0
  }
  void shoot() {
    ASSERT_EQ(launch_missile(0), 1);
    update_missiles();
    ASSERT_EQ(missile_count, 0);
  }
};

TEST_F(BuildingHitTest, ABuildingDecaysInTwentyOneHitsOfAHundred) {
  struct Case { uint32_t seed; int8_t stage; int16_t timer; };
  // Seed 0 first draws 0 (0 < 21: decay); seed 1 draws 16838 (38: none).
  for (const Case c : {Case{0, BUILDING_COMPLETE, 1}, Case{1, 1, 0}}) {
    villages[0].buildings[2].stage = 1;
    villages[0].buildings[2].timer = 0;
    villages[0].flags = 0;
    random_seed(c.seed);
    shoot();
    EXPECT_EQ(villages[0].buildings[2].stage, c.stage) << c.seed;
    EXPECT_EQ(+villages[0].buildings[2].timer, c.timer) << c.seed;
    EXPECT_EQ(villages[0].flags, kVillageAttacked) << c.seed;
    EXPECT_EQ(groups[villages[0].group].mode, GROUP_ATTACKING) << c.seed;
  }
}

TEST_F(BuildingHitTest, ObjectsThatAreNoBuildingOrHaveNoPicturesOnlyStopTheArrow) {
  villages[0].buildings[2].map_object = 9;
  shoot();
  EXPECT_EQ(villages[0].flags, 0);

  villages[0].buildings[2].map_object = 0;
  map_objects[0].flags |= OBJECT_GRAPHICS_PENDING;
  shoot();
  EXPECT_EQ(villages[0].flags, 0);
  EXPECT_EQ(villages[0].buildings[2].stage, 1);
}

// Aimed at the object, the line of fire ends on the struck cell, which
// becomes the shooter's destination; a picture not loaded blocks it.
TEST_F(BuildingHitTest, TheLineOfFireFindsTheObjectsPixels) {
  EXPECT_EQ(check_line_of_fire(0, kTargetCell.row, kTargetCell.col, -1), 1);
  EXPECT_EQ(archer().dest_row, 99);
  EXPECT_EQ(archer().dest_col, 52);
  map_objects[0].flags |= OBJECT_GRAPHICS_PENDING;
  EXPECT_EQ(check_line_of_fire(0, kTargetCell.row, kTargetCell.col, -1), 0);
}

TEST_F(BuildingHitTest, WithoutAVillageTheShooterForgetsTheObject) {
  current_village = kNoVillage;
  shoot();
  EXPECT_EQ(archer().target, 0);
}

}  // namespace
}  // namespace orveld

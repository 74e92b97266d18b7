/*
 * Checks the six-slot equipment drawing order tables (armed and bow tables indexed by pose and
 * facing, a sheathed table by facing alone) and the choice `choose_equipment_drawing` makes from a
 * character's flags, action, facing and weapon slot. `expect_permutation` is the shared check that
 * every cell names each of slots 0 to 5 exactly once, with slot 3 at the front. `equipment_pose`
 * supplies the table row for an action, and the drawing's held weapon and shield slots decide
 * which slots show their held look.
 */
#include "graphics/equipment_order.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures/records.h"
#include "world/character_record.h"

namespace orveld {
namespace {

using ::testing::ElementsAre;

// Sorting a copy and comparing with 0..5 rejects both duplicates and missing slots. The message
// carries table, pose and facing, so a failure names its cell.
void expect_permutation(const EquipmentOrder& order, const char* table, int pose, int facing) {
  // The order comes in by const reference, so it is copied before sorting.
  EquipmentOrder sorted = order;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_THAT(sorted, ElementsAre(0, 1, 2, 3, 4, 5)) << table << " pose " << pose << " facing " << facing;
  // Body armour lies under everything else.
  EXPECT_EQ(order[0], 3) << table << " pose " << pose << " facing " << facing;
}

TEST(EquipmentOrder, EveryCellDrawsEachSlotOnceBodyArmourFirst) {
  for (int pose = 0; pose < kEquipmentPoses; ++pose)
    for (int facing = 0; facing < kFacings; ++facing) {
      // The armed and bow tables share the same pose and facing bounds, so one pair of loops
      // covers both.
      expect_permutation(equipment_order_armed[pose][facing], "armed", pose, facing);
      expect_permutation(equipment_order_bow[pose][facing], "bow", pose, facing);
    }
  // The sheathed table has no pose dimension, so its failures are reported as pose 0.
  for (int facing = 0; facing < kFacings; ++facing)
    expect_permutation(equipment_order_sheathed[facing], "sheathed", 0, facing);
}

TEST(EquipmentOrder, CellsReadAsTheGameDrawsThem) {
  // Pose rows follow `equipment_pose`: 0 standing, 1 shooting, 2 striking, 3 walking.
  EXPECT_THAT(equipment_order_armed[0][0], ElementsAre(3, 2, 0, 4, 5, 1));  // standing, W
  EXPECT_THAT(equipment_order_armed[1][4], ElementsAre(3, 2, 5, 0, 4, 1));  // shooting, E
  EXPECT_THAT(equipment_order_armed[2][1], ElementsAre(3, 2, 0, 5, 4, 1));  // striking, NW
  EXPECT_THAT(equipment_order_armed[3][6], ElementsAre(3, 1, 0, 2, 4, 5));  // walking, S
  EXPECT_THAT(equipment_order_bow[0][3], ElementsAre(3, 4, 5, 1, 0, 2));
  EXPECT_THAT(equipment_order_bow[3][4], ElementsAre(3, 2, 5, 4, 1, 0));
  EXPECT_THAT(equipment_order_bow[3][7], ElementsAre(3, 2, 1, 4, 0, 5));
  EXPECT_THAT(equipment_order_sheathed[4], ElementsAre(3, 2, 4, 0, 5, 1));
  EXPECT_THAT(equipment_order_sheathed[7], ElementsAre(3, 2, 4, 5, 1, 0));
}

TEST(EquipmentOrder, PoseFollowsTheAction) {
  EXPECT_EQ(equipment_pose(ACTION_WALK), 3);
  EXPECT_EQ(equipment_pose(ACTION_STRIKE), 2);
  EXPECT_EQ(equipment_pose(ACTION_SHOOT), 1);
  for (uint8_t other : {ACTION_STAND, ACTION_RECOIL, ACTION_DIE, ACTION_WALK_UNARMED, ACTION_PLACED})
    EXPECT_EQ(equipment_pose(other), 0) << int(other);
}

// A held slot of -1 means none. An armed character with weapon slot 0 or 2 holds that weapon and
// shield slot 5. Weapon slot 1 holds only slot 1 and uses the bow table, except when striking,
// where the armed table applies with only the shield held. An unarmed character uses the sheathed
// table and holds nothing.
TEST(EquipmentOrder, TheDrawnWeaponAndShieldShowTheirHeldLook) {
  const struct {
    const char* name;
    uint8_t flags;
    uint8_t action;
    int8_t facing;
    uint8_t weapon_slot;
    EquipmentOrder order;
    int32_t held_weapon;
    int32_t held_shield;
  } cases[] = {
      {"blade drawn, walking E", ARMED, ACTION_WALK, 4, 2, equipment_order_armed[3][4], 2, 5},
      {"axe drawn, standing N", ARMED, ACTION_STAND, 2, 0, equipment_order_armed[0][2], 0, 5},
      {"bow drawn, shooting SE", ARMED, ACTION_SHOOT, 5, 1, equipment_order_bow[1][5], 1, -1},
      {"bow drawn, walking W", ARMED, ACTION_WALK, 0, 1, equipment_order_bow[3][0], 1, -1},
      {"bow drawn, striking SW", ARMED, ACTION_STRIKE, 7, 1, equipment_order_armed[2][7], -1, 5},
      {"sheathed, walking S", 0, ACTION_WALK, 6, 2, equipment_order_sheathed[6], -1, -1},
      {"sheathed bow, standing NE", 0, ACTION_STAND, 3, 1, equipment_order_sheathed[3], -1, -1},
  };
  for (const auto& k : cases) {
    // Only the flags come from the fixture; action, facing and weapon slot are set afterwards for
    // each case.
    CharacterRecord c = fixtures::make_character({.flags = k.flags});
    c.action = k.action;
    c.facing = k.facing;
    c.weapon_slot = k.weapon_slot;
    const EquipmentDrawing d = choose_equipment_drawing(c);
    EXPECT_EQ(d.order, k.order) << k.name;
    EXPECT_EQ(d.held_weapon_slot, k.held_weapon) << k.name;
    EXPECT_EQ(d.held_shield_slot, k.held_shield) << k.name;
    // `shows_held_look` must be true exactly for the held weapon and held shield slots. A -1
    // matches no slot, so sheathed cases expect false for all six.
    for (int slot = 0; slot < kEquipmentSlots; ++slot)
      EXPECT_EQ(d.shows_held_look(slot), slot == k.held_weapon || slot == k.held_shield) << k.name << slot;
  }
}

// Out-of-range facings must map into 0..7 rather than index past the tables. Both examples agree
// with a facing taken modulo 8.
TEST(EquipmentOrder, AFacingOutsideTheEightDirectionsStaysWithinTheTables) {
  CharacterRecord c = fixtures::make_character({.flags = ARMED});
  c.action = ACTION_STAND;
  c.weapon_slot = 2;
  c.facing = 12;  // read as 4, E
  EXPECT_EQ(choose_equipment_drawing(c).order, equipment_order_armed[0][4]);
  c.facing = -1;  // read as 7, SW
  EXPECT_EQ(choose_equipment_drawing(c).order, equipment_order_armed[0][7]);
}

}  // namespace
}  // namespace orveld

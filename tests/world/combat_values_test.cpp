// The combat values as tables: armour, melee damage, hit chance and fighting
// strength. Every row is worked by hand beside it, in double precision with
// the products in the written order; several rows sit where that order or
// the truncation toward zero gives one less than exact arithmetic.

#include <gtest/gtest.h>

#include <optional>

#include "economy/economy_tables.h"
#include "economy/item_fixtures.h"
#include "fixtures/records.h"
#include "test_support.h"
#include "world/character_values.h"

namespace orveld {
namespace {

using fixtures::item_of;
using fixtures::make_character;
using test::store_item;

using namespace test::equipment;

using CombatValuesTest = test::GameTest;

TEST_F(CombatValuesTest, ArmourTable) {
  struct Row {
    int16_t natural;
    std::optional<uint8_t> body, helmet, shield;
    int8_t property;  // extra property, -1 none
    int32_t armour;
  };
  const Row rows[] = {
      {0, {}, {}, {}, -1, 0},
      {5, kChainMail, kLeatherCap, kSmallShield, -1, 169},  // 5 + 128 + 8 + 28
      {-10, {}, kLeatherCap, {}, -1, -2},                   // -10 + 8
      {5, kChainMail, {}, {}, 67, 163},                     // 5 + 128 = 133, + 30 (added)
      {0, {}, {}, {}, 72, -30},                             // 0, - 30 (added)
      {0, 200, {}, {}, -1, 0},                              // a kind beyond the table adds 0
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.armour);
    CharacterRecord c = make_character({.kind = CLASS_WARRIOR, .agility = 50, .strength = 50,
                                        .endurance = 50});
    c.natural_armour = r.natural;
    c.extra_property_1 = r.property;
    if (r.body) c.equipment[ITEM_BODY_ARMOUR] = store_item(1, item_of(ITEM_BODY_ARMOUR, *r.body));
    if (r.helmet) c.equipment[ITEM_HELMET] = store_item(2, item_of(ITEM_HELMET, *r.helmet));
    if (r.shield) c.equipment[ITEM_SHIELD] = store_item(3, item_of(ITEM_SHIELD, *r.shield));
    items[1].wear = 0.0f;  // wear does not matter
    EXPECT_EQ(compute_armour(c), r.armour);
  }
}

TEST_F(CombatValuesTest, MeleeDamageTable) {
  struct Row {
    uint8_t kind;                   // class, or CREATURE | letter
    int16_t strength, hit_points;
    std::optional<uint8_t> weapon;  // in the blade slot, wielded
    int32_t damage;
  };
  const Row rows[] = {
      // 28 x 0.04 = 1.12, x 1600 = 1792, x 0.0625 = 112; + 112
      {CLASS_WARRIOR, 28, 1600, kGladius, 224},
      // 29 x 0.04 x 1600 x 0.0625 = 115.99999999999999 -> 115; + 112
      {CLASS_WARRIOR, 29, 1600, kGladius, 227},
      // 28 x 0.04 x 800 x 0.0625 = 56.00000000000001 -> 56; + 108
      {CLASS_WARRIOR, 28, 800, kAxe, 164},
      // bare hands: 28 x 0.02 x 1600 x 0.0625 = 56
      {CLASS_WARRIOR, 28, 1600, {}, 56},
      // 29 x 0.02 x 1600 x 0.0625 = 57.99999999999999 -> 57
      {CLASS_WARRIOR, 29, 1600, {}, 57},
      // 58 x 0.02 x 1600 x 0.0625 = 115.99999999999999 -> 115
      {CLASS_WARRIOR, 58, 1600, {}, 115},
      // creature: 50 x 0.04 x 1200 x 0.0625 = 150
      {CREATURE | 'B', 50, 1200, {}, 150},
      // 29 x 0.04 x 1600 x 0.0625 = 115.99999999999999 -> 115
      {CREATURE | 'B', 29, 1600, {}, 115},
      // 116 x 0.04 x 100 x 0.0625 = 28.999999999999996 -> 28
      {CREATURE | 'B', 116, 100, {}, 28},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.damage);
    CharacterRecord c = make_character({.kind = r.kind, .strength = r.strength, .endurance = 5});
    c.hit_points = r.hit_points;
    if (r.weapon) {
      c.weapon_slot = ITEM_BLADE;
      c.equipment[ITEM_BLADE] = store_item(5, item_of(ITEM_BLADE, *r.weapon));
    }
    EXPECT_EQ(compute_melee_damage(c, -1), r.damage);
  }
}

TEST_F(CombatValuesTest, MeleeHitChanceTable) {
  struct Row {
    int16_t agility, melee_skill;
    int32_t chance;
  };
  const Row rows[] = {
      {40, 100, 47},    // 100 - 80 / 1.515 = 47.19
      {0, 0, 33},       // 100 - 100 / 1.5 = 33.33
      {100, 0, 66},     // 100 - 50 / 1.5 = 66.67
      {50, 1000, 54},   // 100 - 75 / 1.65 = 54.55
      {20, -1, 92},     // the skill reads 65535: 100 - 90 / 11.33025 = 92.06
      {200, 0, 100},    // 100 - 0 / 1.5
      {240, 0, 113},    // 100 - (-20) / 1.5 = 113.33: no cap
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.chance);
    CharacterRecord c = make_character({.kind = CLASS_HUNTER, .agility = r.agility, .endurance = 5});
    c.melee_skill = r.melee_skill;
    c.weapon_slot = ITEM_BLADE;
    EXPECT_EQ(compute_hit_chance(c, 0), r.chance);
    c.weapon_slot = ITEM_AXE;  // any slot but the bow's takes the melee formula
    EXPECT_EQ(compute_hit_chance(c, 3), r.chance);
  }
}

TEST_F(CombatValuesTest, BowHitChanceTable) {
  struct Row {
    int16_t agility, bow_skill;
    std::optional<uint8_t> bow;  // item in slot 1
    int distance;
    int32_t chance;
  };
  const Row rows[] = {
      // 100 - (6 / 12 + 1) x 0.7 x 80 / 1.53 = 100 - 54.90 = 45.10
      {40, 200, kShortBow, 6, 45},
      // 100 - 1 x 0.7 x 80 / 1.53 = 63.40
      {40, 200, kShortBow, 0, 63},
      // 100 - (25 / 25 + 1) x 0.7 x 80 / 1.5 = 25.33
      {40, 0, kDamascusBow, 25, 25},
      // 100 - (18 / 18 + 1) x 0.7 x 70 / 1.545 = 36.57
      {60, 300, kInfantryBow, 18, 36},
      // the skill reads 65535: 100 - (4 / 12 + 1) x 0.7 x 80 / 11.33025 = 93.41
      {40, -1, kShortBow, 4, 93},
      // no bow: the range reads as 1; at distance 0 as with any bow:
      // 100 - 0.7 x 80 / 1.5 = 62.67
      {40, 0, {}, 0, 62},
      // 100 - (4 / 1 + 1) x 0.7 x 80 / 1.5 = -86.67 -> -86 (toward zero)
      {40, 0, {}, 4, -86},
      // an item of range 0 in the bow slot reads as 1 too
      {40, 0, kChainMail, 4, -86},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.chance);
    CharacterRecord c = make_character({.kind = CLASS_HUNTER, .agility = r.agility, .endurance = 5});
    c.bow_skill = r.bow_skill;
    c.weapon_slot = ITEM_BOW;
    if (r.bow) c.equipment[ITEM_BOW] = store_item(7, item_of(ITEM_BOW, *r.bow));
    EXPECT_EQ(compute_hit_chance(c, r.distance), r.chance);
  }
}

TEST_F(CombatValuesTest, CreatureHitChanceTable) {
  struct Row {
    int16_t agility;
    int32_t chance;
  };
  const Row rows[] = {
      {30, 57},    // 100 - 0.5 x 85 = 57.5
      {0, 50},     // 100 - 0.5 x 100
      {31, 57},    // 100 - 0.5 x 84.5 = 57.75
      {200, 100},  // 100 - 0.5 x 0
      {-300, -25}, // 100 - 0.5 x 250: never hits
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.chance);
    CharacterRecord c = make_character({.kind = CREATURE | 'C', .agility = r.agility});
    c.extra_property_1 = 58;  // hit chance +20: no bonus applies to creatures
    c.effect_timer = 5;
    c.timed_hit_bonus = 10;
    EXPECT_EQ(compute_hit_chance(c, 7), r.chance);  // nor does the distance
  }
}

TEST_F(CombatValuesTest, FightingStrengthTable) {
  struct Row {
    uint8_t kind;
    int16_t natural_armour, agility, strength, endurance, melee_skill, bow_skill;
    bool gladius;  // wielded, value 112
    int32_t strength_value;
  };
  const Row rows[] = {
      // 0.1 x 40 + (4 + 8.4 + 6.3 + 0.2 + 0) = 22.9
      {CLASS_WARRIOR, 40, 20, 28, 21, 100, 0, false, 22},
      // trunc(0.2 x 112 + 22) = trunc(44.4)
      {CLASS_WARRIOR, 40, 20, 28, 21, 100, 0, true, 44},
      // 4 + (0 + 0.9 + 17.1) = 21.999999999999996 -> 21 (22 exactly)
      {CLASS_WARRIOR, 40, 0, 3, 57, 0, 0, false, 21},
      // 4 + (0 + 0 + 15.9 + 0.2 + 0.9) = 20.999999999999996 -> 20
      {CLASS_WARRIOR, 40, 0, 0, 53, 100, 300, false, 20},
      // creature: 0 + (2 + 6.8999999999999995 + 5.1) = 13.999999999999998 -> 13
      {CREATURE | 'A', 0, 10, 23, 17, 0, 0, false, 13},
      // creature: 0 + (0 + 2.6999999999999997 + 0.3) = 2.9999999999999996 -> 2
      {CREATURE | 'A', 0, 0, 9, 1, 0, 0, false, 2},
      // creature: 0.8 + (0.8999999999999999 + 6.3) = 7.999999999999999 -> 7
      {CREATURE | 'A', 8, 0, 3, 21, 0, 0, false, 7},
      // creature: skills count only for humans: 0.1 x 40 + (4 + 9 + 6) = 23
      {CREATURE | 'A', 40, 20, 30, 20, 500, 500, false, 23},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.strength_value);
    CharacterRecord c = make_character({.kind = r.kind, .agility = r.agility,
                                        .strength = r.strength, .endurance = r.endurance});
    c.natural_armour = r.natural_armour;
    c.melee_skill = r.melee_skill;
    c.bow_skill = r.bow_skill;
    if (r.gladius) {
      c.weapon_slot = ITEM_BLADE;
      c.equipment[ITEM_BLADE] = store_item(9, item_of(ITEM_BLADE, kGladius));
    }
    EXPECT_EQ(compute_fighting_strength(c), r.strength_value);
  }
}

}  // namespace
}  // namespace orveld

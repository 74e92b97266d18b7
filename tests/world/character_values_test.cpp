// Character values: the level and price tables, advancement, the charisma
// rank, effective attributes from worn magic, and the combat values that
// requirements and kill rewards read. Expected values are worked by hand in
// double precision, products in the written order.

#include "world/character_values.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "economy/economy_tables.h"
#include "economy/item_fixtures.h"
#include "economy/item_kinds.h"
#include "economy/items.h"
#include "interface/panel_buttons.h"
#include "platform/call_log.h"
#include "test_support.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

using fixtures::item_of;
using fixtures::make_character;
using test::store_item;

class CharacterValuesTest : public test::GameTest {
 protected:
  platform::CallLogRecording call_log_on;  // these tests read the call log
};

// Item rows used below (equipment kinds).
constexpr uint8_t kGladius = 0;       // blade, value 112
constexpr uint8_t kDamascusBow = 8;   // bow, range 25
constexpr uint8_t kShortBow = 6;      // bow, range 12
constexpr uint8_t kChainMail = 36;    // body armour, value 128
constexpr uint8_t kLeatherCap = 41;   // helmet, value 8

TEST(CharacterValueTables, LevelTableRepeatsTheTwoRowsPerClass) {
  // Warrior: strength is primary, the others share the other row.
  const auto& warrior = level_table[CLASS_WARRIOR - 1];
  EXPECT_EQ(warrior[2][0].minimum, 10);  // strength, entry 0
  EXPECT_EQ(warrior[2][0].cap, 19);
  EXPECT_EQ(warrior[2][12].minimum, 98);
  EXPECT_EQ(warrior[2][12].cap, 150);
  EXPECT_EQ(warrior[0][7].minimum, 28);  // agility, entry 7
  EXPECT_EQ(warrior[0][7].cap, 32);
  EXPECT_EQ(warrior[3][12].cap, 120);
  // Merchant: endurance is primary; hunter: agility; brave and chief: charisma.
  EXPECT_EQ(level_table[CLASS_MERCHANT - 1][3][4].cap, 53);
  EXPECT_EQ(level_table[CLASS_MERCHANT - 1][2][4].cap, 22);
  EXPECT_EQ(level_table[CLASS_HUNTER - 1][0][9].minimum, 85);
  EXPECT_EQ(level_table[CLASS_BRAVE - 1][1][11].cap, 100);
  EXPECT_EQ(level_table[CLASS_CHIEF - 1][1][11].cap, 100);
  EXPECT_EQ(level_table[CLASS_CHIEF - 1][0][11].cap, 41);

  EXPECT_EQ(advancement_costs[0].primary_limit, 13);
  EXPECT_EQ(advancement_costs[0].other_limit, 9);
  EXPECT_EQ(advancement_costs[0].cost, 2);
  EXPECT_EQ(advancement_costs[8].cost, 72);
  EXPECT_EQ(advancement_costs[12].primary_limit, 999999);
  EXPECT_EQ(advancement_costs[12].cost, 999);
  EXPECT_EQ(rank_thresholds[CLASS_HUNTER - 1][9], 97);
  EXPECT_EQ(rank_thresholds[CLASS_WARRIOR - 1][9], 110);
}

struct CostCase {
  const char* what;
  uint8_t kind;
  uint8_t level;
  int16_t agility, charisma, strength, endurance;
  int32_t experience;
  int code;
  int32_t expected;
};

TEST_F(CharacterValuesTest, AdvancementCostFollowsCapsAndPriceList) {
  constexpr uint8_t kWarrior = CLASS_WARRIOR, kCreature = CREATURE | 'A';
  const CostCase cases[] = {
      {"warrior strength 12 pays the first step", kWarrior, 2, 9, 9, 12, 9, 100, ATTR_STRENGTH, 2},
      {"warrior strength 13 pays the second", kWarrior, 2, 9, 9, 13, 9, 100, ATTR_STRENGTH, 5},
      {"agility 9 is not below the other limit 9", kWarrior, 2, 9, 9, 13, 9, 100, ATTR_AGILITY, 5},
      {"agility 8 is", kWarrior, 2, 8, 9, 13, 9, 100, ATTR_AGILITY, 2},
      {"level 1 caps agility at 7", kWarrior, 1, 9, 9, 13, 9, 100, ATTR_AGILITY, 0},
      {"one below the cap can still rise", kWarrior, 1, 6, 9, 13, 9, 100, ATTR_AGILITY, 2},
      {"too little experience", kWarrior, 2, 9, 9, 12, 9, 1, ATTR_STRENGTH, 0},
      {"exactly enough experience", kWarrior, 2, 9, 9, 12, 9, 2, ATTR_STRENGTH, 2},
      {"level 13 primary up to 150", kWarrior, 13, 9, 9, 149, 9, 999, ATTR_STRENGTH, 999},
      {"level 13 primary cap", kWarrior, 13, 9, 9, 150, 9, 999, ATTR_STRENGTH, 0},
      {"level 13 other cap 120", kWarrior, 13, 9, 9, 9, 120, 999, ATTR_ENDURANCE, 0},
      {"a creature advances as a merchant", kCreature, 1, 5, 5, 5, 13, 100, ATTR_ENDURANCE, 5},
      {"level-up allowed", kWarrior, 1, 5, 5, 16, 5, 0, 0, 1},
      {"level-up needs the primary minimum", kWarrior, 1, 5, 5, 15, 5, 0, 0, 0},
      {"level-up needs every other minimum", kWarrior, 1, 5, 4, 16, 5, 0, 0, 0},
      {"no level-up at 13", kWarrior, 13, 99, 99, 150, 99, 0, 0, 0},
      {"codes other than the four attributes", kWarrior, 2, 5, 5, 12, 5, 100, ATTR_HEALTH, 0},
      // Data outside the tables is clamped: level 0 reads as 1, 200 as 13,
      // class bits 7 as the first class (charisma primary).
      {"level 0 reads as level 1", kWarrior, 0, 6, 9, 13, 9, 100, ATTR_AGILITY, 2},
      {"level 200 reads as level 13", kWarrior, 200, 119, 9, 13, 9, 999, ATTR_AGILITY, 999},
      {"class 7 reads as brave", 7, 1, 5, 13, 5, 5, 100, ATTR_CHARISMA, 5},
      {"class 0 reads as brave", 0, 1, 5, 13, 5, 5, 100, ATTR_CHARISMA, 5},
  };
  for (const CostCase& k : cases) {
    CharacterRecord c = make_character({.kind = k.kind,
                                        .agility = k.agility,
                                        .charisma = k.charisma,
                                        .strength = k.strength,
                                        .endurance = k.endurance});
    c.level = k.level;
    c.experience = k.experience;
    EXPECT_EQ(compute_advancement_cost(c, k.code), k.expected) << k.what;
  }
}

TEST_F(CharacterValuesTest, TimedEffectHoldsEveryPurchase) {
  CharacterRecord c =
      make_character({.kind = CLASS_WARRIOR, .agility = 5, .charisma = 5, .strength = 16, .endurance = 5});
  c.experience = 1000;
  c.effect_timer = 3;
  c.flags = AUTO_DEVELOP;
  for (int code : {0, 2, 3, 5, 6}) EXPECT_EQ(compute_advancement_cost(c, code), 0) << code;
  EXPECT_EQ(add_experience(c, 10), 0);
  EXPECT_EQ(c.experience, 1010);
  EXPECT_EQ(c.level, 1);
}

TEST_F(CharacterValuesTest, ExperienceWithoutAutoDevelopIsOnlyStored) {
  CharacterRecord c =
      make_character({.kind = CLASS_WARRIOR, .agility = 5, .charisma = 5, .strength = 16, .endurance = 5});
  EXPECT_EQ(add_experience(c, 100), 0);
  EXPECT_EQ(c.experience, 100);
  EXPECT_EQ(c.experience_spent, 0);
  EXPECT_EQ(c.level, 1);
  EXPECT_EQ(c.strength_base, 16);
}

struct DevelopCase {
  int32_t gain;
  uint8_t level;
  int32_t experience, spent;
  int16_t agility, charisma, strength, endurance;
};

// A level-1 warrior with A5 C5 S16 E5 and no experience, developing itself:
// passes of a free level-up, then endurance, strength, agility, charisma.
TEST_F(CharacterValuesTest, AutoDevelopBuysLevelsAndPointsInPasses) {
  const DevelopCase cases[] = {
      {1, 2, 1, 0, 5, 5, 16, 5},  // only the level-up: 1 experience buys nothing
      {2, 2, 0, 2, 5, 5, 16, 6},  // level-up, then endurance for 2
      {100, 3, 3, 97, 11, 10, 22, 11},
      {1000, 6, 8, 992, 24, 24, 50, 24},
  };
  for (const DevelopCase& k : cases) {
    CharacterRecord c =
        make_character({.kind = CLASS_WARRIOR, .agility = 5, .charisma = 5, .strength = 16, .endurance = 5});
    c.flags = AUTO_DEVELOP;
    EXPECT_EQ(add_experience(c, k.gain), 1) << k.gain;
    EXPECT_EQ(c.level, k.level) << k.gain;
    EXPECT_EQ(c.experience, k.experience) << k.gain;
    EXPECT_EQ(c.experience_spent, k.spent) << k.gain;
    EXPECT_EQ(c.agility_base, k.agility) << k.gain;
    EXPECT_EQ(c.charisma_base, k.charisma) << k.gain;
    EXPECT_EQ(c.strength_base, k.strength) << k.gain;
    EXPECT_EQ(c.endurance_base, k.endurance) << k.gain;
  }
  CharacterRecord stuck =
      make_character({.kind = CLASS_WARRIOR, .agility = 5, .charisma = 5, .strength = 15, .endurance = 5});
  stuck.flags = AUTO_DEVELOP;
  EXPECT_EQ(add_experience(stuck, 1), 0);  // no level-up, and 1 buys no point
}

// A character that buys anything is noted for the interface to draw again;
// the tick serves the note (see the game tick's tests).
TEST_F(CharacterValuesTest, AutoDevelopNotesTheCharacterForRedrawing) {
  CharacterRecord& c = characters[4];
  c = make_character({.kind = CLASS_WARRIOR, .agility = 5, .charisma = 5, .strength = 16, .endurance = 5});
  c.flags = AUTO_DEVELOP;
  EXPECT_EQ(add_experience(c, 100), 1);
  EXPECT_EQ(developed_characters.count(), 1u);
  EXPECT_TRUE(developed_characters.test(4));

  // Nothing bought, nothing noted; a record outside the table is never noted.
  developed_characters.reset();
  c.flags = 0;
  EXPECT_EQ(add_experience(c, 1), 0);
  CharacterRecord outside =
      make_character({.kind = CLASS_WARRIOR, .agility = 5, .charisma = 5, .strength = 16, .endurance = 5});
  outside.flags = AUTO_DEVELOP;
  EXPECT_EQ(add_experience(outside, 100), 1);
  EXPECT_TRUE(developed_characters.none());
}

struct RankCase {
  uint8_t kind;
  int16_t charisma;
  int32_t rank;
};

TEST_F(CharacterValuesTest, CharismaRankCountsReachedThresholds) {
  const RankCase cases[] = {
      {CLASS_BRAVE, 0, 1},     {CLASS_BRAVE, 14, 1},    {CLASS_BRAVE, 15, 2},
      {CLASS_BRAVE, 82, 9},    {CLASS_BRAVE, 83, 10},   {CLASS_BRAVE, 95, 10},
      {CLASS_HUNTER, 16, 1},   {CLASS_HUNTER, 17, 2},   {CLASS_HUNTER, 97, 10},
      {CLASS_WARRIOR, 19, 1},  {CLASS_WARRIOR, 94, 9},  {CLASS_WARRIOR, 95, 10},
      {CLASS_WARRIOR, 500, 10}, {CLASS_CHIEF, 21, 3},   {CLASS_MERCHANT, 36, 5},
      {6, 15, 2},  // class bits outside 1..5 read as the first class
  };
  for (const RankCase& k : cases) {
    CharacterRecord c =
        make_character({.kind = k.kind, .agility = 5, .charisma = k.charisma, .strength = 5, .endurance = 5});
    c.charisma_base = 0;  // the rank reads the effective value
    EXPECT_EQ(compute_charisma_rank(c), k.rank) << int(k.kind) << " " << k.charisma;
  }
}

// The tables are byte-packed, so a record may lie at an odd address: its
// worn items are read without assuming alignment (UBSan stops the test
// otherwise).
TEST_F(CharacterValuesTest, ARecordAtAnOddAddressIsReadWithoutAssumingAlignment) {
  alignas(4) unsigned char storage[sizeof(CharacterRecord) + 1];
  CharacterRecord& c = *new (storage + 1) CharacterRecord(
      make_character({.kind = CLASS_BRAVE, .agility = 20, .charisma = 15, .strength = 25, .endurance = 20}));
  c.equipment[ITEM_BLADE] = store_item(10, item_of(ITEM_BLADE, kGladius, {.magic_property = 63}));
  c.jewellery[3] = store_item(12, item_of(ITEM_RING, 6, {.magic_property = 22}));
  compute_effective_attributes(c);
  EXPECT_EQ(int{c.agility}, 29);  // a copy: gtest would bind a reference to the field
  items[12].flags = ITEM_UNIDENTIFIED;
  identify_character_items(c);
  EXPECT_EQ(items[12].flags & ITEM_UNIDENTIFIED, 0);
}

// A record at an odd address develops itself as any other: its bases are
// reached by name, never through a pointer (UBSan stops the test otherwise).
// Spent experience from a saved game at the top of its range wraps as the
// stored field does.
TEST_F(CharacterValuesTest, ARecordAtAnOddAddressDevelopsItselfAndSpentExperienceWraps) {
  alignas(4) unsigned char storage[sizeof(CharacterRecord) + 1];
  CharacterRecord& c = *new (storage + 1) CharacterRecord(
      make_character({.kind = CLASS_WARRIOR, .agility = 5, .charisma = 5, .strength = 16, .endurance = 5}));
  c.flags = AUTO_DEVELOP;
  c.experience_spent = std::numeric_limits<int32_t>::max();
  EXPECT_EQ(add_experience(c, 100), 1);
  // As the ordinary record of 100 experience: 97 spent, here past the top.
  EXPECT_EQ(int32_t{c.experience}, 3);
  EXPECT_EQ(int32_t{c.experience_spent}, std::numeric_limits<int32_t>::min() + 96);
  const std::vector<int32_t> bases = {attribute_base(c, ATTR_AGILITY), attribute_base(c, ATTR_CHARISMA),
                                      attribute_base(c, ATTR_STRENGTH), attribute_base(c, ATTR_ENDURANCE)};
  EXPECT_EQ(bases, (std::vector<int32_t>{11, 10, 22, 11}));
  set_attribute_base(c, ATTR_STRENGTH, 30);
  EXPECT_EQ(int32_t{c.strength_base}, 30);
}

TEST_F(CharacterValuesTest, WornPropertiesAddAndTheFirstSetWins) {
  // Blade 63 (A+10 C-10 S+10), body armour 61 (set C40 S30 E30), ring 22.
  CharacterRecord c =
      make_character({.kind = CLASS_BRAVE, .agility = 20, .charisma = 15, .strength = 25, .endurance = 20});
  c.equipment[ITEM_BLADE] = store_item(10, item_of(ITEM_BLADE, kGladius, {.magic_property = 63}));
  c.equipment[ITEM_BODY_ARMOUR] =
      store_item(11, item_of(ITEM_BODY_ARMOUR, kChainMail, {.magic_property = 61}));
  c.jewellery[3] = store_item(12, item_of(ITEM_RING, 6, {.magic_property = 22}));
  compute_effective_attributes(c);
  EXPECT_EQ(c.agility, 29);
  EXPECT_EQ(c.charisma, 40);  // the add met before the set is overwritten
  EXPECT_EQ(c.strength, 30);
  EXPECT_EQ(c.endurance, 30);
  EXPECT_EQ(c.bonus_modes, 7);
  EXPECT_EQ(c.agility_base, 20);  // bases untouched

  items[12].flags = ITEM_UNIDENTIFIED;  // an unidentified ring does nothing
  compute_effective_attributes(c);
  EXPECT_EQ(c.agility, 30);

  // Two sets of one attribute: the first in slot order wins, later adds are
  // ignored. Axe (slot 0) sets agility 100, the blade (slot 2) sets 30.
  CharacterRecord d =
      make_character({.kind = CLASS_BRAVE, .agility = 20, .charisma = 15, .strength = 25, .endurance = 20});
  d.equipment[ITEM_AXE] = store_item(13, item_of(ITEM_AXE, 3, {.magic_property = 60}));
  d.equipment[ITEM_BLADE] = store_item(14, item_of(ITEM_BLADE, kGladius, {.magic_property = 62}));
  d.jewellery[0] = store_item(15, item_of(ITEM_NECKLACE, 0, {.magic_property = 24}));  // agility +4, ignored
  compute_effective_attributes(d);
  EXPECT_EQ(d.agility, 100);
  EXPECT_EQ(d.strength, 30);
  EXPECT_EQ(d.endurance, 40);  // the first endurance effect is an add (-20), then set 40
}

TEST_F(CharacterValuesTest, ExtraPropertiesApplyAndValuesAreClamped) {
  CharacterRecord c =
      make_character({.kind = CLASS_BRAVE, .agility = 5, .charisma = 5, .strength = 3, .endurance = 5});
  c.extra_property_1 = 19;  // the curse: strength -5
  c.extra_property_2 = 60;  // agility set to 100, endurance -20
  compute_effective_attributes(c);
  EXPECT_EQ(c.strength, 0);   // 3 - 5 stops at 0
  EXPECT_EQ(c.endurance, 1);  // 5 - 20 stops at 1
  EXPECT_EQ(c.agility, 100);

  c.extra_property_2 = 50;  // a charisma-1 effect changes no value
  compute_effective_attributes(c);
  EXPECT_EQ(c.charisma, 5);
  EXPECT_EQ(c.agility, 5);

  // Rows and item numbers beyond their tables read as none.
  c.extra_property_1 = 74;
  c.extra_property_2 = 127;
  c.equipment[ITEM_BLADE] = 9000;
  c.jewellery[0] = store_item(16, item_of(ITEM_NECKLACE, 0, {.magic_property = 100}));
  compute_effective_attributes(c);
  EXPECT_EQ(c.strength, 3);
  EXPECT_EQ(c.agility, 5);
}

TEST_F(CharacterValuesTest, HealthEffectHealsAtEveryRecompute) {
  CharacterRecord c =
      make_character({.kind = CLASS_BRAVE, .agility = 5, .charisma = 5, .strength = 5, .endurance = 5});
  c.hit_points = 100;
  c.extra_property_1 = 53;  // health +80, that is +1280 hit points
  compute_effective_attributes(c);
  EXPECT_EQ(c.hit_points, 1380);
  compute_effective_attributes(c);
  EXPECT_EQ(c.hit_points, 1600);
}

TEST_F(CharacterValuesTest, BonusesComeFromArmourDamageAndHitEffects) {
  CharacterRecord c =
      make_character({.kind = CLASS_BRAVE, .agility = 5, .charisma = 5, .strength = 5, .endurance = 5});
  c.equipment[ITEM_HELMET] =
      store_item(20, item_of(ITEM_HELMET, kLeatherCap, {.magic_property = 67}));  // armour +30, damage -15
  c.jewellery[1] = store_item(21, item_of(ITEM_BRACELET, 3, {.magic_property = 58}));  // hit chance +20
  c.jewellery[2] = store_item(22, item_of(ITEM_BRACELET, 3, {.magic_property = 41}));  // armour +12
  compute_effective_attributes(c);
  EXPECT_EQ(c.armour_bonus, 42);
  EXPECT_EQ(c.damage_bonus, -15);
  EXPECT_EQ(c.hit_bonus, 20);
  EXPECT_EQ(c.bonus_modes, 7);
}

TEST(CharacterValueTables, PropertyEffectsUseKnownCodesAndModes) {
  for (const MagicProperty& row : magic_properties)
    for (const PropertyEffect& effect : row.effects) {
      EXPECT_LE(effect.code, ATTR_HIT_CHANCE);
      EXPECT_LE(effect.mode, EFFECT_ADD);
    }
}

TEST_F(CharacterValuesTest, ArmourSumsNaturalArmourPiecesAndBonus) {
  CharacterRecord c =
      make_character({.kind = CLASS_WARRIOR, .agility = 5, .charisma = 5, .strength = 5, .endurance = 5});
  c.natural_armour = 5;
  c.equipment[ITEM_BODY_ARMOUR] = store_item(30, item_of(ITEM_BODY_ARMOUR, kChainMail));
  c.equipment[ITEM_HELMET] = store_item(31, item_of(ITEM_HELMET, kLeatherCap));
  c.equipment[ITEM_BLADE] = store_item(32, item_of(ITEM_BLADE, kGladius));  // weapons do not count
  EXPECT_EQ(compute_armour(c), 141);
  items[31].magic_property = 67;  // armour +30
  EXPECT_EQ(compute_armour(c), 171);
  items[30].kind = 200;  // a kind beyond the table adds nothing
  EXPECT_EQ(compute_armour(c), 43);
}

TEST_F(CharacterValuesTest, MeleeDamageOfWeaponsBanesCreaturesAndBareHands) {
  CharacterRecord c =
      make_character({.kind = CLASS_WARRIOR, .agility = 5, .charisma = 5, .strength = 28, .endurance = 5});
  c.weapon_slot = ITEM_BLADE;
  c.equipment[ITEM_BLADE] = store_item(40, item_of(ITEM_BLADE, kGladius));
  items[40].poison = 3;
  EXPECT_EQ(compute_melee_damage(c, -1), 224);
  EXPECT_EQ(hit_poison_dose, 3);

  items[40].bane = 8;  // against skeletons: 4000
  EXPECT_EQ(compute_melee_damage(c, CREATURE | 'L'), 4000 + 112);
  EXPECT_EQ(compute_melee_damage(c, CREATURE | 'A'), 224);
  items[40].bane = 100;  // a bane beyond the table reads as none
  EXPECT_EQ(compute_melee_damage(c, CREATURE | 'L'), 224);

  c.weapon_slot = ITEM_BOW;  // the bow in hand strikes bare-handed
  EXPECT_EQ(compute_melee_damage(c, -1), 56);
  EXPECT_EQ(hit_poison_dose, 0);
  c.strength_base = 29;
  EXPECT_EQ(compute_melee_damage(c, -1), 57);

  c.extra_property_1 = 67;  // damage -15, added
  EXPECT_EQ(compute_melee_damage(c, -1), 42);

  CharacterRecord creature =
      make_character({.kind = CREATURE | 'B', .agility = 5, .charisma = 5, .strength = 50, .endurance = 5});
  creature.hit_points = 1200;
  creature.venom = 7;
  creature.extra_property_1 = 0;  // creatures take no bonus
  EXPECT_EQ(compute_melee_damage(creature, -1), 150);
  EXPECT_EQ(hit_poison_dose, 7);
  creature.strength = 29;
  creature.hit_points = 1600;
  EXPECT_EQ(compute_melee_damage(creature, -1), 115);  // 115.99999999999999
}

TEST_F(CharacterValuesTest, HitChanceOfBlowsShotsAndCreatures) {
  CharacterRecord c =
      make_character({.kind = CLASS_HUNTER, .agility = 40, .charisma = 5, .strength = 5, .endurance = 5});
  c.melee_skill = 100;
  c.weapon_slot = ITEM_BLADE;
  EXPECT_EQ(compute_hit_chance(c, 0), 47);

  c.weapon_slot = ITEM_BOW;
  c.bow_skill = 200;
  c.equipment[ITEM_BOW] = store_item(50, item_of(ITEM_BOW, kShortBow));
  EXPECT_EQ(compute_hit_chance(c, 6), 45);

  c.effect_timer = 5;
  c.timed_hit_bonus = 10;
  EXPECT_EQ(compute_hit_chance(c, 6), 55);
  c.effect_timer = 0;
  c.extra_property_1 = 58;  // hit chance +20
  EXPECT_EQ(compute_hit_chance(c, 6), 65);
  c.extra_property_1 = -1;

  // Without a bow in slot 1 the range counts as 1: at distance 0 the bow
  // formula still holds; a shot at distance 4 is 0.7 x 5 times as hard.
  c.equipment[ITEM_BOW] = 0;
  c.bow_skill = 0;
  EXPECT_EQ(compute_hit_chance(c, 0), 62);
  EXPECT_EQ(compute_hit_chance(c, 4), -86);

  CharacterRecord creature =
      make_character({.kind = CREATURE | 'C', .agility = 30, .charisma = 5, .strength = 5, .endurance = 5});
  EXPECT_EQ(compute_hit_chance(creature, 0), 57);
  creature.agility = 0;
  EXPECT_EQ(compute_hit_chance(creature, 0), 50);
}

TEST_F(CharacterValuesTest, FightingStrengthSumsLeftToRight) {
  CharacterRecord c =
      make_character({.kind = CLASS_WARRIOR, .agility = 20, .charisma = 5, .strength = 28, .endurance = 21});
  c.natural_armour = 40;
  c.melee_skill = 100;
  EXPECT_EQ(compute_fighting_strength(c), 22);
  c.weapon_slot = ITEM_BLADE;
  c.equipment[ITEM_BLADE] = store_item(60, item_of(ITEM_BLADE, kGladius));
  EXPECT_EQ(compute_fighting_strength(c), 44);
  c.weapon_slot = ITEM_BOW;  // a bow in hand is no melee weapon
  EXPECT_EQ(compute_fighting_strength(c), 22);

  // 0.2 x 10 + 0.3 x 23 + 0.3 x 17 is 13.999999999999998 from the left
  // (14 summed from the right).
  CharacterRecord creature =
      make_character({.kind = CREATURE | 'A', .agility = 10, .charisma = 5, .strength = 23, .endurance = 17});
  EXPECT_EQ(compute_fighting_strength(creature), 13);

  // A creature's sum takes the attributes as they stand, before the armour
  // brings them up to date.
  creature.agility_base = 60;
  EXPECT_EQ(compute_fighting_strength(creature), 13);
  EXPECT_EQ(creature.agility, 60);
  EXPECT_EQ(compute_fighting_strength(creature), 24);
}

TEST_F(CharacterValuesTest, RequirementValuesByCode) {
  CharacterRecord c =
      make_character({.kind = CLASS_WARRIOR, .agility = 21, .charisma = 33, .strength = 28, .endurance = 44});
  c.hit_points = 95;
  c.natural_armour = 12;
  c.melee_skill = 100;
  c.agility = 40;  // codes 1 to 6 read the fields as they stand
  EXPECT_EQ(get_requirement_value(c, ATTR_CHARISMA_1), 33);
  EXPECT_EQ(get_requirement_value(c, ATTR_CHARISMA), 33);
  EXPECT_EQ(get_requirement_value(c, ATTR_AGILITY), 40);
  EXPECT_EQ(get_requirement_value(c, ATTR_HEALTH), 5);
  EXPECT_EQ(get_requirement_value(c, ATTR_STRENGTH), 28);
  EXPECT_EQ(get_requirement_value(c, ATTR_ENDURANCE), 44);
  EXPECT_EQ(get_requirement_value(c, ATTR_ARMOUR), 12);
  EXPECT_EQ(c.agility, 21);  // the armour brought the values up to date
  EXPECT_EQ(get_requirement_value(c, ATTR_DAMAGE), 3);  // bare hands: 28 x 0.02 x 95 x 0.0625
  EXPECT_EQ(get_requirement_value(c, ATTR_HIT_CHANCE), 40);
  EXPECT_EQ(get_requirement_value(c, 0), 0);
  EXPECT_EQ(get_requirement_value(c, 10), 0);
}

}  // namespace
}  // namespace orveld

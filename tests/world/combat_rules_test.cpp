// Blows: the evasion table, the roll of a blow and its application (evasion,
// lost hit points, recoil, poison, wear), the debug mode, and the kill
// reward. Expected values are worked by hand in double precision, products in
// the written order; where a value is kept in a 32-bit float the float is
// written out, and the row notes what double precision would give instead.

#include "world/combat_rules.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "common/random.h"
#include "economy/economy_tables.h"
#include "economy/item_fixtures.h"
#include "economy/items.h"
#include "fixtures/records.h"
#include "test_support.h"
#include "world/character_values.h"
#include "world/geometry.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

using fixtures::item_of;
using fixtures::make_character;
using test::store_item;

using namespace test::equipment;

constexpr int32_t kAttacker = 4;
constexpr int32_t kTarget = 5;

/// The draws of the generator from a seed, each % 101, as a blow reads them.
std::vector<int32_t> rolls_from(uint32_t seed, int count) {
  random_seed(seed);
  std::vector<int32_t> rolls;
  for (int i = 0; i < count; ++i) rolls.push_back(random_next() % 101);
  return rolls;
}

/// The generator's state after `count` draws from `seed`.
uint32_t state_after(uint32_t seed, int count) {
  random_seed(seed);
  for (int i = 0; i < count; ++i) random_next();
  return random_state();
}

class CombatRulesTest : public test::GameTest {
 protected:
  // A warrior attacker and a warrior target, both facing west, so that the
  // target does not face the blow and no evasion is drawn.
  void SetUp() override {
    GameTest::SetUp();
    attacker() = make_character({.kind = CLASS_WARRIOR, .strength = 28, .endurance = 20});
    target() = make_character({.kind = CLASS_WARRIOR, .agility = 40, .endurance = 50});
    attacker().facing = DIR_W;
    target().facing = DIR_W;
  }

  static CharacterRecord& attacker() { return characters[kAttacker]; }
  static CharacterRecord& target() { return characters[kTarget]; }

  void face_each_other() {
    target().facing = DIR_W;
    attacker().facing = DIR_E;
  }
  uint16_t give_weapon(uint16_t number, float wear) {
    attacker().weapon_slot = ITEM_BLADE;
    attacker().equipment[ITEM_BLADE] = store_item(number, item_of(ITEM_BLADE, kGladius));
    items[number].wear = wear;
    return number;
  }
  uint16_t give_armour(int slot, uint16_t number, uint8_t kind, float wear) {
    target().equipment[slot] = store_item(number, item_of(static_cast<uint8_t>(slot), kind));
    items[number].wear = wear;
    return number;
  }
};

TEST(EvasionTable, IsOneExactlyWhereTheTwoFaceEachOther) {
  for (int t = 0; t < 8; ++t)
    for (int a = 0; a < 8; ++a) {
      const int turn = (a - t + 8) % 8;
      EXPECT_EQ(evasion_table[t][a], turn >= 3 && turn <= 5 ? 1 : 0) << t << " " << a;
    }
  // Rows as the table reads: a target facing west sees blows from NE, E, SE.
  EXPECT_EQ(evasion_table[DIR_W], (std::array<uint8_t, 8>{0, 0, 0, 1, 1, 1, 0, 0}));
  EXPECT_EQ(evasion_table[DIR_SW], (std::array<uint8_t, 8>{0, 0, 1, 1, 1, 0, 0, 0}));
}

// --- The roll of a blow ---------------------------------------------------

struct RollCase {
  const char* what;
  uint32_t seed;  // its first draw % 101 is the roll
  int16_t agility;
  int32_t damage;  // expected
};

void PrintTo(const RollCase& k, std::ostream* os) { *os << k.what; }

class RollMeleeHit : public CombatRulesTest, public ::testing::WithParamInterface<RollCase> {};

TEST_P(RollMeleeHit, HitsWhenTheRollIsAtMostTheChance) {
  const RollCase& k = GetParam();
  // A creature of strength 50 and 1200 hit points deals 50 x 0.04 x 1200 x
  // 0.0625 = 150; its chance is 100 - 0.5 x (100 - agility x 0.5).
  attacker() = make_character({.kind = CREATURE | 'A', .agility = k.agility, .strength = 50});
  attacker().hit_points = 1200;
  random_seed(k.seed);
  EXPECT_EQ(roll_melee_hit(kTarget, kAttacker), k.damage);
  EXPECT_EQ(random_state(), state_after(k.seed, 1));  // one draw, hit or miss
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RollMeleeHit,
    ::testing::Values(
        // agility 0: chance trunc(100 - 0.5 x 100) = 50
        RollCase{"roll 50 at chance 50 hits", 462, 0, 150},
        RollCase{"roll 51 at chance 50 misses", 175, 0, 0},
        // agility 200: chance 100 - 0.5 x 0 = 100, even the highest roll hits
        RollCase{"roll 100 at chance 100 hits", 2, 200, 150},
        // agility -300: chance 100 - 0.5 x 250 = -25, even roll 0 misses
        RollCase{"roll 0 at chance -25 misses", 0, -300, 0},
        // agility 0 again: roll 0 hits any chance of 0 or more
        RollCase{"roll 0 at chance 50 hits", 0, 0, 150}),
    [](const auto& info) { return test::case_name(info.param.what); });

TEST_F(CombatRulesTest, RollTakesTheTargetsKindForTheBane) {
  // A gladius with the bane against skeletons: 4000 instead of its 112, plus
  // 28 x 0.04 x 1600 x 0.0625 = 112.
  const uint16_t weapon = give_weapon(40, 30.0f);
  items[weapon].bane = 8;
  items[weapon].poison = 2;
  target() = make_character({.kind = CREATURE | 'L', .endurance = 10});
  ASSERT_EQ(rolls_from(0, 1)[0], 0);
  random_seed(0);
  EXPECT_EQ(roll_melee_hit(kTarget, kAttacker), 4112);
  EXPECT_EQ(hit_poison_dose, 2);
  target().kind = CREATURE | 'A';
  random_seed(0);
  EXPECT_EQ(roll_melee_hit(kTarget, kAttacker), 224);
}

TEST_F(CombatRulesTest, BowInHandRollsTheBowChanceAtDistanceZero) {
  // weapon_slot 1 and no bow: chance trunc(100 - (0 / 1 + 1) x 0.7 x (100 -
  // 40 x 0.5) / 1.5) = trunc(62.67) = 62; damage bare-handed 56.
  attacker().weapon_slot = ITEM_BOW;
  attacker().agility = attacker().agility_base = 40;
  random_seed(0);  // roll 0
  EXPECT_EQ(roll_melee_hit(kTarget, kAttacker), 56);
  // An agility of 0 gives 100 - 0.7 x 100 / 1.5 = 53.3 -> 53: roll 50 hits,
  // with the melee formula it would be 33 and miss.
  attacker().agility = attacker().agility_base = 0;
  random_seed(462);  // roll 50
  EXPECT_EQ(roll_melee_hit(kTarget, kAttacker), 56);
}

// --- Damage to health --------------------------------------------------------

struct BlowCase {
  const char* what;
  int32_t damage;
  int16_t armour;  // natural armour of the target
  int16_t endurance;
  int16_t hit_points;
  int32_t loss;  // expected D
  HitResult result;
};

void PrintTo(const BlowCase& k, std::ostream* os) { *os << k.what; }

class BlowDamage : public CombatRulesTest, public ::testing::WithParamInterface<BlowCase> {};

TEST_P(BlowDamage, TakesHitPointsByArmourAndEndurance) {
  const BlowCase& k = GetParam();
  target() = make_character({.kind = CLASS_WARRIOR, .endurance = k.endurance});
  target().natural_armour = k.armour;
  target().hit_points = k.hit_points;
  EXPECT_EQ(apply_melee_hit(kTarget, kAttacker, k.damage), k.result);
  const int16_t left = k.result == HIT_KILLED ? k.hit_points : k.hit_points - k.loss;
  EXPECT_EQ(target().hit_points, left);  // a kill leaves the hit points to the caller
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlowDamage,
    ::testing::Values(
        // H = 70 - 20 = 50; 16 x ((30 + 50) / 50 + 1) = 16 x 2.6 = 41.6 -> 41
        BlowCase{"worked light wound", 100, 20, 50, 1600, 41, HIT_LIGHT_WOUND},
        // H = 28 - 60 < 0 -> 0; 16 x (12 / 30 + 1) = 22.4 -> 22
        BlowCase{"armour stronger than the blow", 40, 60, 30, 1600, 22, HIT_LIGHT_WOUND},
        // H = 50; 16 x (80 / 40 + 1) = 48: the least loss that recoils
        BlowCase{"loss 48 recoils", 100, 20, 40, 1600, 48, HIT_WOUNDED},
        // H = 36.4 - 8 = 28.4, as a float 28.399999618530273; 16 x ((15.6 +
        // 28.3999996) / 22 + 1) = 47.99999972 -> 47, no recoil (48 in double)
        BlowCase{"single precision keeps a blow light", 52, 8, 22, 1600, 47, HIT_LIGHT_WOUND},
        // H = 35.7, as a float 35.70000076; 16 x ((15.3 + 35.70000076) / 12 +
        // 1) = 84.000001 -> 84 (83.99999999 -> 83 in double)
        BlowCase{"single precision adds a point", 51, 0, 12, 1600, 84, HIT_WOUNDED},
        // H = 0.7, as a float 0.699999988; 16 x (0.3 + 0.69999999 + 1) =
        // 31.9999998 -> 31 (32 in double)
        BlowCase{"single precision takes a point", 1, 0, 1, 1600, 31, HIT_LIGHT_WOUND},
        // H = 0; 16 x (0 / 1 + 1) = 16: every blow that lands takes 16
        BlowCase{"a blow of 0 still takes 16", 0, 0, 1, 1600, 16, HIT_LIGHT_WOUND},
        // the worked blow (41) on 41 hit points: D equals them, a kill
        BlowCase{"loss equal to the hit points kills", 100, 20, 50, 41, 41, HIT_KILLED},
        BlowCase{"one hit point more survives", 100, 20, 50, 42, 41, HIT_LIGHT_WOUND}),
    [](const auto& info) { return test::case_name(info.param.what); });

TEST_F(CombatRulesTest, LossUsesTheTargetsEffectiveEnduranceAndArmour) {
  // A chain mail (128) and a small shield (28) on natural armour 0: armour 156.
  // Blow 300: H = 210 - 156 = 54; 16 x ((90 + 54) / 50 + 1) = 62.08 -> 62.
  give_armour(ITEM_BODY_ARMOUR, 70, kChainMail, 50.0f);
  give_armour(ITEM_SHIELD, 71, kSmallShield, 50.0f);
  target().endurance = 7;  // stale: the blow brings it back to the base 50
  EXPECT_EQ(apply_melee_hit(kTarget, kAttacker, 300), HIT_WOUNDED);
  EXPECT_EQ(target().hit_points, 1600 - 62);
  EXPECT_EQ(target().endurance, 50);
}

// --- Evasion and the debug mode ---------------------------------------------------

struct EvasionCase {
  const char* what;
  int8_t target_facing;
  int8_t attacker_facing;
  uint32_t seed;
  bool evaded;
  int draws;
};

void PrintTo(const EvasionCase& k, std::ostream* os) { *os << k.what; }

class Evasion : public CombatRulesTest, public ::testing::WithParamInterface<EvasionCase> {};

TEST_P(Evasion, DrawsOnlyWhenFacingAndEvadesUpToHalfTheAgility) {
  const EvasionCase& k = GetParam();
  // Target agility 40: it evades when the roll is at most trunc(40 x 0.5) = 20.
  target().facing = k.target_facing;
  attacker().facing = k.attacker_facing;
  target().poison = 1;
  hit_poison_dose = 5;
  const uint16_t mail = give_armour(ITEM_BODY_ARMOUR, 80, kChainMail, 40.0f);
  const uint16_t weapon = give_weapon(81, 30.0f);
  items[weapon].poison = 3;
  random_seed(k.seed);
  const HitResult r = apply_melee_hit(kTarget, kAttacker, 100);
  EXPECT_EQ(random_state(), state_after(k.seed, k.draws));
  if (k.evaded) {
    // Nothing happened: no loss, no poison, no wear.
    EXPECT_EQ(r, HIT_EVADED);
    EXPECT_EQ(target().hit_points, 1600);
    EXPECT_EQ(target().poison, 1);
    EXPECT_EQ(items[mail].wear, 40.0f);
    EXPECT_EQ(items[weapon].wear, 30.0f);
    EXPECT_EQ(items[weapon].poison, 3);
  } else {
    EXPECT_NE(r, HIT_EVADED);
    EXPECT_LT(target().hit_points, 1600);
    EXPECT_EQ(target().poison, 6);
    EXPECT_LT(items[mail].wear, 40.0f);
    EXPECT_EQ(items[weapon].poison, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Evasion,
    ::testing::Values(
        EvasionCase{"facing roll 20 evades", DIR_W, DIR_E, 41, true, 1},
        EvasionCase{"facing roll 21 lands", DIR_W, DIR_E, 37, false, 1},
        // (NE - W) mod 8 = 3 and (SE - W) mod 8 = 5: the edges of the arc
        EvasionCase{"attacker at the arc's edge NE", DIR_W, DIR_NE, 41, true, 1},
        EvasionCase{"attacker at the arc's edge SE", DIR_W, DIR_SE, 41, true, 1},
        // (S - W) mod 8 = 6: from the side, no draw, the blow lands
        EvasionCase{"blow from the side draws nothing", DIR_W, DIR_S, 41, false, 0},
        EvasionCase{"blow from behind draws nothing", DIR_W, DIR_W, 41, false, 0},
        // A facing outside the eight directions faces nobody.
        EvasionCase{"target facing 9 draws nothing", 9, DIR_E, 41, false, 0},
        EvasionCase{"attacker facing -4 draws nothing", DIR_W, -4, 41, false, 0}),
    [](const auto& info) { return test::case_name(info.param.what); });

TEST_F(CombatRulesTest, DebugModeEvadesEveryBlowAtTheHero) {
  hero = kTarget;
  debug_mode = true;
  face_each_other();
  const uint16_t mail = give_armour(ITEM_BODY_ARMOUR, 90, kChainMail, 40.0f);
  hit_poison_dose = 4;
  random_seed(37);  // roll 21: without the debug mode the blow lands
  for (int damage : {0, 100, 5000}) {
    EXPECT_EQ(apply_melee_hit(kTarget, kAttacker, damage), HIT_EVADED);
    EXPECT_EQ(random_state(), 37u);  // not even the evasion roll is drawn
  }
  EXPECT_EQ(target().hit_points, 1600);
  EXPECT_EQ(target().poison, 0);
  EXPECT_EQ(items[mail].wear, 40.0f);

  // Anyone else is hit as usual, and the hero again once the mode is off:
  // the mail (128) stops H, 16 x (30 / 50 + 1) = 25.6 -> 25.
  hero = kAttacker;
  EXPECT_EQ(apply_melee_hit(kTarget, kAttacker, 100), HIT_LIGHT_WOUND);
  EXPECT_EQ(target().hit_points, 1600 - 25);
  hero = kTarget;
  debug_mode = false;
  random_seed(37);
  EXPECT_EQ(apply_melee_hit(kTarget, kAttacker, 100), HIT_LIGHT_WOUND);
  EXPECT_EQ(target().hit_points, 1600 - 50);
}

// --- The order of draws --------------------------------------------------------

struct DrawOrderCase {
  const char* what;
  uint32_t seed;
  std::vector<int32_t> rolls;  // the draws % 101 from the seed, in order
  HitResult result;
};

void PrintTo(const DrawOrderCase& k, std::ostream* os) { *os << k.what; }

class BlowDrawOrder : public CombatRulesTest, public ::testing::WithParamInterface<DrawOrderCase> {};

TEST_P(BlowDrawOrder, HitRollComesFirstThenTheEvasionRoll) {
  const DrawOrderCase& k = GetParam();
  ASSERT_EQ(rolls_from(k.seed, 2), k.rolls);
  // Attacker: a creature of agility 0 (chance 50, damage 150); target:
  // agility 40 (evades at 20 or less), facing the attacker. Swapping the two
  // draws changes the outcome in every row.
  attacker() = make_character({.kind = CREATURE | 'A', .strength = 50});
  attacker().hit_points = 1200;
  face_each_other();
  random_seed(k.seed);
  const int32_t damage = roll_melee_hit(kTarget, kAttacker);
  ASSERT_EQ(damage, 150);
  EXPECT_EQ(apply_melee_hit(kTarget, kAttacker, damage), k.result);
  EXPECT_EQ(random_state(), state_after(k.seed, 2));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlowDrawOrder,
    ::testing::Values(
        // 50 <= 50 hits; 20 <= 20 evades (swapped: 20 hits, 50 is not evaded)
        DrawOrderCase{"hit then evaded", 7055, {50, 20}, HIT_EVADED},
        // 20 hits; 50 > 20 lands: H = 105 - 0, 16 x ((45 + 105) / 50 + 1) = 64
        // (swapped: 20 would evade)
        DrawOrderCase{"hit then landed", 13438, {20, 50}, HIT_WOUNDED}),
    [](const auto& info) { return test::case_name(info.param.what); });

// --- Poison --------------------------------------------------------------------

TEST_F(CombatRulesTest, WeaponPoisonPassesOneDoseAtATime) {
  const uint16_t weapon = give_weapon(100, 30.0f);
  items[weapon].poison = 2;
  target().poison = 10;
  for (int blow = 0; blow < 3; ++blow) {
    random_seed(0);  // roll 0 always hits
    const int32_t damage = roll_melee_hit(kTarget, kAttacker);
    apply_melee_hit(kTarget, kAttacker, damage);
  }
  // Each blow carries the weapon's doses as they stand when it is rolled
  // (2, then 1, then 0) and takes one dose off the weapon.
  EXPECT_EQ(target().poison, 13);
  EXPECT_EQ(items[weapon].poison, 0);
}

TEST_F(CombatRulesTest, PoisonAddsInSixteenBits) {
  target().poison = 32767;
  hit_poison_dose = 3;
  apply_melee_hit(kTarget, kAttacker, 10);
  EXPECT_EQ(target().poison, -32766);
}

TEST_F(CombatRulesTest, CreatureVenomIsTheDose) {
  attacker() = make_character({.kind = CREATURE | 'O', .strength = 10});
  attacker().venom = 7;
  random_seed(0);
  apply_melee_hit(kTarget, kAttacker, roll_melee_hit(kTarget, kAttacker));
  EXPECT_EQ(target().poison, 7);
}

// --- Wear of armour and weapon ---------------------------------------------------

struct ArmourWearCase {
  const char* what;
  uint8_t kind;
  int16_t natural_armour;
  float wear;
  int32_t damage;
  float wear_after;  // 0 for a piece worn out and freed
};

void PrintTo(const ArmourWearCase& k, std::ostream* os) { *os << k.what; }

class ArmourWear : public CombatRulesTest, public ::testing::WithParamInterface<ArmourWearCase> {};

TEST_P(ArmourWear, WearsByValueAndTheBlowsShareOfTheArmour) {
  const ArmourWearCase& k = GetParam();
  target().natural_armour = k.natural_armour;
  const uint16_t piece = give_armour(ITEM_BODY_ARMOUR, 110, k.kind, k.wear);
  apply_melee_hit(kTarget, kAttacker, k.damage);
  if (k.wear_after == 0) {
    EXPECT_EQ(items[piece].item_class, ITEM_FREE);
    EXPECT_EQ(target().equipment[ITEM_BODY_ARMOUR], 0);
  } else {
    EXPECT_EQ(items[piece].wear, k.wear_after);
    EXPECT_EQ(target().equipment[ITEM_BODY_ARMOUR], piece);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArmourWear,
    ::testing::Values(
        // o = 100 / 128 = 0.78125; 10 - 128 x 0.001 x 0.78125 = 9.9 -> 9.89999962f
        ArmourWearCase{"share of the armour", kChainMail, 0, 10.0f, 100, 9.899999618530273f},
        // o = 300 / 128, capped at 1; 10 - 0.128 = 9.872 -> 9.87199974f
        ArmourWearCase{"share capped at one", kChainMail, 0, 10.0f, 300, 9.871999740600586f},
        // natural -24 and a piece of 24: armour 0, o = 1; 1 - 0.024 -> 0.976000011f
        ArmourWearCase{"no armour counts as one", kLeatherArmour, -24, 1.0f, 5, 0.9760000109672546f},
        // o = 5 / 24 as a float 0.208333328; 0.005f - 24 x 0.001 x 0.208333328
        // = 7.45e-12 > 0: kept (with o in double: -1.1e-10, freed)
        ArmourWearCase{"single precision factor keeps a piece", kLeatherArmour, 0, 0.005f, 5,
                       7.45058008344568e-12f},
        // o = 13 / 24 as a float 0.541666687; 0.013f - 0.024 x 0.541666687 =
        // -2.1e-10: freed (with o in double: 2.7e-10, kept)
        ArmourWearCase{"single precision factor frees a piece", kLeatherArmour, 0, 0.013f, 13,
                       0.0f},
        // o = 1; 0.1 - 0.128 < 0: freed
        ArmourWearCase{"wear below zero frees", kChainMail, 0, 0.1f, 200, 0.0f}),
    [](const auto& info) { return test::case_name(info.param.what); });

TEST_F(CombatRulesTest, EveryArmourPieceWearsByItsOwnValue) {
  // Armour 128 + 28 + 8 = 164; blow 82: o = 0.5.
  const uint16_t mail = give_armour(ITEM_BODY_ARMOUR, 120, kChainMail, 5.0f);
  const uint16_t shield = give_armour(ITEM_SHIELD, 121, kSmallShield, 5.0f);
  const uint16_t cap = give_armour(ITEM_HELMET, 122, kLeatherCap, 5.0f);
  apply_melee_hit(kTarget, kAttacker, 82);
  EXPECT_EQ(items[mail].wear, 4.935999870300293f);    // 5 - 128 x 0.001 x 0.5 = 4.936
  EXPECT_EQ(items[shield].wear, 4.986000061035156f);  // 5 - 28 x 0.001 x 0.5 = 4.986
  EXPECT_EQ(items[cap].wear, 4.995999813079834f);     // 5 - 8 x 0.001 x 0.5 = 4.996
}

TEST_F(CombatRulesTest, ChainMailFromWear64LastsFiveHundredBlows) {
  // o = 1 (blows of 128 on armour 128): 64 / 0.128 is 500 in exact
  // arithmetic, but the float wear steps leave 0.0000x after blow 500, so
  // the piece goes at blow 501 (at 500 if the wear were kept in double).
  target().endurance = target().endurance_base = 1000;
  const uint16_t mail = give_armour(ITEM_BODY_ARMOUR, 130, kChainMail, 64.0f);
  for (int blow = 1; blow <= 500; ++blow) apply_melee_hit(kTarget, kAttacker, 128);
  EXPECT_EQ(target().equipment[ITEM_BODY_ARMOUR], mail);
  EXPECT_GT(items[mail].wear, 0.0f);
  apply_melee_hit(kTarget, kAttacker, 128);
  EXPECT_EQ(target().equipment[ITEM_BODY_ARMOUR], 0);
  EXPECT_EQ(items[mail].item_class, ITEM_FREE);
}

TEST_F(CombatRulesTest, WeaponWearsByTheDamageDealt) {
  // 30 - 112 x 0.00025 = 29.972 -> 29.9720001f
  const uint16_t weapon = give_weapon(140, 30.0f);
  apply_melee_hit(kTarget, kAttacker, 112);
  EXPECT_EQ(items[weapon].wear, 29.972000122070312f);

  // From 1.0, blows of 100 take 0.025 each: the float steps leave a little
  // after blow 40, so the weapon breaks at blow 41 (at 40 in double).
  items[weapon].wear = 1.0f;
  target().endurance = target().endurance_base = 1000;
  for (int blow = 1; blow <= 40; ++blow) apply_melee_hit(kTarget, kAttacker, 100);
  EXPECT_EQ(attacker().equipment[ITEM_BLADE], weapon);
  apply_melee_hit(kTarget, kAttacker, 100);
  EXPECT_EQ(attacker().equipment[ITEM_BLADE], 0);
  EXPECT_EQ(items[weapon].item_class, ITEM_FREE);
}

TEST_F(CombatRulesTest, OnlyAWieldedWeaponWears) {
  // The bow in hand: the blade in slot 2 is not wielded and stays as it is.
  const uint16_t blade = give_weapon(150, 30.0f);
  items[blade].poison = 4;
  attacker().weapon_slot = ITEM_BOW;
  apply_melee_hit(kTarget, kAttacker, 112);
  EXPECT_EQ(items[blade].wear, 30.0f);
  EXPECT_EQ(items[blade].poison, 4);
}

TEST_F(CombatRulesTest, KillStillPoisonsAndWears) {
  target().hit_points = 10;
  const uint16_t mail = give_armour(ITEM_BODY_ARMOUR, 160, kChainMail, 10.0f);
  const uint16_t weapon = give_weapon(161, 30.0f);
  hit_poison_dose = 2;
  EXPECT_EQ(apply_melee_hit(kTarget, kAttacker, 112), HIT_KILLED);
  EXPECT_EQ(target().hit_points, 10);
  EXPECT_EQ(target().poison, 2);
  EXPECT_LT(items[mail].wear, 10.0f);
  EXPECT_EQ(items[weapon].wear, 29.972000122070312f);
}

TEST_F(CombatRulesTest, ItemNumbersBeyondTheTableAreNoItems) {
  // Slots from a damaged file: numbers past the item table wear nothing and
  // do not count as armour or weapon.
  target().equipment[ITEM_BODY_ARMOUR] = 9000;
  attacker().weapon_slot = ITEM_BLADE;
  attacker().equipment[ITEM_BLADE] = 60000;
  items[0].wear = 3.0f;
  // Armour 0: H = 70; 16 x ((30 + 70) / 50 + 1) = 48.
  EXPECT_EQ(apply_melee_hit(kTarget, kAttacker, 100), HIT_WOUNDED);
  EXPECT_EQ(target().hit_points, 1600 - 48);
  EXPECT_EQ(items[0].wear, 3.0f);
}

TEST_F(CombatRulesTest, CharacterIndexesOutsideTheTableDoNothing) {
  random_seed(0);
  EXPECT_EQ(roll_melee_hit(-1, kAttacker), 0);
  EXPECT_EQ(roll_melee_hit(kTarget, kCharacterCount), 0);
  EXPECT_EQ(apply_melee_hit(kCharacterCount, kAttacker, 100), HIT_EVADED);
  EXPECT_EQ(apply_melee_hit(kTarget, -1, 100), HIT_EVADED);
  EXPECT_EQ(random_state(), 0u);
  EXPECT_EQ(target().hit_points, 1600);
}

// --- Kill reward ---------------------------------------------------------------

TEST_F(CombatRulesTest, KillPaysAQuarterAsExperienceAndTheWholeAsSkill) {
  CharacterRecord& killer = attacker();
  killer.experience = 10;
  reward_kill(killer, 23, KillWeapon::BLOW);  // 23 / 4 = 5 (truncated)
  EXPECT_EQ(killer.experience, 15);
  EXPECT_EQ(killer.melee_skill, 23);
  EXPECT_EQ(killer.bow_skill, 0);
  reward_kill(killer, 44, KillWeapon::ARROW);
  EXPECT_EQ(killer.experience, 26);
  EXPECT_EQ(killer.melee_skill, 23);
  EXPECT_EQ(killer.bow_skill, 44);
  killer.melee_skill = 32760;  // the skill adds in 16 bits
  reward_kill(killer, 10, KillWeapon::BLOW);
  EXPECT_EQ(killer.melee_skill, -32766);
}

}  // namespace
}  // namespace orveld

// Potions: drunk by a character, poured on an item, or mixed with another
// alchemy item by the recipe table; the timed effects they start run out in
// the member upkeep. Every use keeps each item held exactly once.

#include "economy/potions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "economy/group_upkeep.h"
#include "economy/inventory_fixture.h"
#include "economy/item_kinds.h"
#include "economy/items.h"
#include "sound_test_support.h"
#include "world/character_fixture.h"
#include "world/character_values.h"
#include "world/map_terrain.h"
#include "world/party.h"

namespace orveld {
namespace {

constexpr uint16_t kPotion = 40;  // on the cursor
constexpr uint16_t kTarget = 41;  // in the hand slot
constexpr uint8_t kFreed = 255;

class PotionTest : public test::InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    test::make_every_sound_playable();
  }
  // A potion of `kind` and `potency`, held on the cursor.
  static uint16_t hold(uint8_t kind, float potency) { return make(kPotion, kind, potency); }
  static uint16_t make(uint16_t number, uint8_t kind, float potency) {
    ItemRecord item = fixtures::item_of(ITEM_ALCHEMY, kind);
    item.potency = potency;
    return test::store_item(number, item);
  }
  int32_t drink() { return use_potion(0, 0, kPotion); }
  // The census with the potion still on the cursor.
  void expect_census_holding() { expect_census({kPotion}); }
  std::vector<int32_t> heard() { return test::heard_ids(backend.headless_sound()); }
  // The agility, charisma, strength and endurance bases.
  void set_bases(int16_t agility, int16_t charisma, int16_t strength, int16_t endurance) {
    c().agility_base = agility, c().charisma_base = charisma;
    c().strength_base = strength, c().endurance_base = endurance;
  }
  std::vector<int16_t> bases() {
    return {c().agility_base, c().charisma_base, c().strength_base, c().endurance_base};
  }
};

// Mixed by a mixer of healing skill 250, a target of potency 2.0 and an
// ingredient of 1.5 give each potency mode its own result.
constexpr float kFromSkill = 2.5f;            // s x 0.01
constexpr float kAddSkill = 4.5f;             // t + s x 0.01
constexpr float kSum = 3.5f;                  // t + i
constexpr float kWeaker = 1.5f;               // the smaller of t and i
constexpr float kSkillAndIngredient = 4.0f;   // s x 0.01 + i

struct RecipeRow {
  uint8_t target, ingredient, result, ingredient_becomes;
  int32_t gain;
  float potency;
};

// The target lies in the hand slot, the ingredient is dropped on it from the
// cursor; what is left of the ingredient goes into the backpack.
TEST_F(PotionTest, EveryRecipeRowMixesItsPair) {
  const RecipeRow rows[] = {
      {3, 0, 6, kFreed, 3, kFromSkill},   {6, 0, 6, kFreed, 3, kAddSkill},
      {6, 6, 6, kFreed, 3, kSum},         {3, 1, 7, kFreed, 2, kFromSkill},
      {7, 1, 7, kFreed, 2, kAddSkill},    {7, 7, 7, kFreed, 2, kSum},
      {3, 2, 5, kFreed, 0, kFromSkill},   {5, 2, 5, kFreed, 0, kAddSkill},
      {5, 5, 5, kFreed, 1, kSum},         {5, 6, 8, 3, 3, kWeaker},
      {8, 8, 8, kFreed, 3, kSum},         {5, 7, 9, 3, 3, kWeaker},
      {9, 9, 9, kFreed, 3, kSum},         {5, 9, 10, 3, 0, kWeaker},
      {10, 10, 10, kFreed, 3, kSum},      {6, 7, 11, 3, 3, kWeaker},
      {11, 11, 11, kFreed, 3, kSum},      {6, 9, 12, 3, 4, kWeaker},
      {12, 12, 12, kFreed, 4, kSum},      {7, 8, 13, 3, 4, kWeaker},
      {13, 13, 13, kFreed, 4, kSum},      {0, 3, 6, kFreed, 3, kFromSkill},
      {0, 6, 6, kFreed, 3, kSkillAndIngredient}, {1, 3, 7, kFreed, 2, kFromSkill},
      {1, 7, 7, kFreed, 2, kSkillAndIngredient}, {2, 3, 5, kFreed, 0, kFromSkill},
      {2, 5, 5, kFreed, 0, kSkillAndIngredient}, {6, 5, 8, 3, 3, kWeaker},
      {7, 5, 9, 3, 3, kWeaker},           {9, 5, 9, 3, 0, kWeaker},
      {7, 6, 11, 3, 3, kWeaker},          {9, 6, 12, 3, 4, kWeaker},
      {8, 7, 13, 3, 4, kWeaker},
  };
  for (const RecipeRow& r : rows) {
    const std::string name = std::to_string(r.target) + " + " + std::to_string(r.ingredient);
    c().backpack[0] = make(kTarget, r.target, 2.0f);
    c().backpack[1] = 0;
    hold(r.ingredient, 1.5f);
    c().healing_skill = 250;
    EXPECT_EQ(use_potion(0, kTarget, kPotion), 1) << name;
    EXPECT_EQ(items[kTarget].item_class, ITEM_ALCHEMY) << name;
    EXPECT_EQ(items[kTarget].kind, r.result) << name;
    EXPECT_EQ(items[kTarget].potency, r.potency) << name;
    EXPECT_EQ(c().healing_skill, 250 + r.gain) << name;
    if (r.ingredient_becomes == kFreed) {
      EXPECT_TRUE(is_item_free(items[kPotion])) << name;
      EXPECT_EQ(c().backpack[0], kTarget) << name;
    } else {
      EXPECT_EQ(items[kPotion].kind, r.ingredient_becomes) << name;
      EXPECT_EQ(c().backpack[0], kPotion) << name << ": the jar went into the backpack";
      EXPECT_EQ(c().backpack[1], kTarget) << name;
    }
    expect_census();
  }
}

TEST_F(PotionTest, MixingWithoutARowMakesAMuddleAndThePotencyStopsAt15) {
  struct Case {
    const char* name;
    uint8_t target;
    float target_potency;
    uint8_t ingredient;
    float ingredient_potency;
    int16_t skill;
    uint8_t kind;  // the target's new kind
    float potency;
    int16_t skill_after;
  };
  const Case cases[] = {
      {"sting into a jar", 3, 0.0f, 0, 0.0f, 250, 6, 2.5f, 253},
      {"a jar into a jar", 3, 1.25f, 3, 4.0f, 250, 4, 1.25f, 250},
      {"poison 14 into poison 3", 6, 3.0f, 6, 14.0f, 250, 6, 15.0f, 253},
      {"the skill stops at 500", 6, 3.0f, 6, 1.0f, 499, 6, 4.0f, 500},
      {"a potion past the table as target", 200, 1.0f, 5, 1.0f, 100, 4, 1.0f, 100},
  };
  for (const Case& k : cases) {
    c().backpack[0] = make(kTarget, k.target, k.target_potency);
    hold(k.ingredient, k.ingredient_potency);
    c().healing_skill = k.skill;
    EXPECT_EQ(use_potion(0, kTarget, kPotion), 1) << k.name;
    EXPECT_EQ(items[kTarget].kind, k.kind) << k.name;
    EXPECT_EQ(items[kTarget].potency, k.potency) << k.name;
    EXPECT_TRUE(is_item_free(items[kPotion])) << k.name << ": the dropped item is used up";
    EXPECT_EQ(c().healing_skill, k.skill_after) << k.name;
    expect_census();
  }
}

// The healer brews with a jar that lies outside the item table.
TEST_F(PotionTest, ARecipeMixesRecordsOutsideTheItemTable) {
  CharacterRecord mixer = fixtures::make_character();
  mixer.healing_skill = 120;
  ItemRecord root = fixtures::item_of(ITEM_ALCHEMY, POTION_ROOT);
  ItemRecord jar = fixtures::item_of(ITEM_ALCHEMY, POTION_EMPTY_JAR);
  apply_alchemy_recipe(mixer, root, jar);
  EXPECT_EQ(root.kind, 5);
  EXPECT_EQ(root.potency, static_cast<float>(120 * 0.01));
  EXPECT_TRUE(is_item_free(jar));
  EXPECT_EQ(mixer.healing_skill, 120);
}

struct DrinkCase {
  const char* name;
  uint8_t kind;
  float potency;
  int16_t health, poison;                  // before
  int16_t health_after, poison_after;
};

// A drink that took effect leaves an empty jar of the same potency on the
// cursor, is heard and has the member drawn again.
TEST_F(PotionTest, DrinksHealHarmAndCure) {
  const DrinkCase cases[] = {
      {"balm 2.5 at 1000", 5, 2.5f, 1000, 0, 1400, 0},
      {"balm 2.5 at 1500", 5, 2.5f, 1500, 0, 1600, 0},
      {"muddle halves", 4, 3.0f, 901, 0, 450, 0},
      {"muddle leaves 1", 4, 3.0f, 1, 0, 1, 0},
      {"poison", 6, 2.75f, 800, 5, 800, 7},
      {"antidote", 8, 2.5f, 800, 40, 800, 15},
      {"antidote stops at 0", 8, 2.5f, 800, 10, 800, 0},
      {"antidote without poison", 8, 2.5f, 800, 0, 800, 0},
      {"living water", 13, 10.0f, 300, 0, 1600, 0},
  };
  for (const DrinkCase& k : cases) {
    hold(k.kind, k.potency);
    c().hit_points = k.health;
    c().poison = k.poison;
    backend.headless_sound().clear_started();
    portrait_requests.reset();
    developed_characters.reset();
    EXPECT_EQ(drink(), 1) << k.name;
    EXPECT_EQ(c().hit_points, k.health_after) << k.name;
    EXPECT_EQ(c().poison, k.poison_after) << k.name;
    EXPECT_EQ(items[kPotion].kind, POTION_EMPTY_JAR) << k.name;
    EXPECT_EQ(items[kPotion].potency, k.potency) << k.name;
    EXPECT_EQ(heard(), std::vector<int32_t>{9}) << k.name;
    EXPECT_TRUE(portrait_requests.test(0)) << k.name;
    EXPECT_TRUE(developed_characters.test(0)) << k.name;
    EXPECT_EQ(c().backpack[0], 0) << k.name << ": a drink puts nothing into the backpack";
    expect_census_holding();
  }
}

TEST_F(PotionTest, RefusedDrinksChangeNothing) {
  struct Case {
    const char* name;
    uint8_t kind;
    float potency;
  };
  const Case cases[] = {
      {"a sting", 0, 5.0f},        {"a nut", 1, 5.0f},
      {"a root", 2, 5.0f},         {"an empty jar", 3, 5.0f},
      {"oil without arrows", 7, 12.0f}, {"a potion past the table", 14, 5.0f},
      {"a weak wisdom elixir", 12, 5.9f}, {"weak living water", 13, 9.99f},
  };
  for (const Case& k : cases) {
    hold(k.kind, k.potency);
    c().hit_points = 700;
    const CharacterRecord before = c();
    backend.headless_sound().clear_started();
    EXPECT_EQ(drink(), 0) << k.name;
    EXPECT_EQ(std::memcmp(&before, &c(), sizeof before), 0) << k.name;
    EXPECT_EQ(items[kPotion].kind, k.kind) << k.name;
    EXPECT_TRUE(heard().empty()) << k.name;
    expect_census_holding();
  }
}

// Oil burns on arrows and poison coats a blade, an axe or arrows; the jar
// goes into the backpack.
TEST_F(PotionTest, PouredOnAnItem) {
  struct Case {
    const char* name;
    uint8_t kind;
    float potency;
    ItemRecord target;
    bool used;
    int8_t bane;
    uint16_t poison;
  };
  const ItemRecord arrows = fixtures::item_of(ITEM_ARROWS, 0, {.bane = 3});
  const Case cases[] = {
      {"oil 10 on arrows", POTION_OIL, 10.0f, arrows, true, 0, 0},
      {"oil 9.9 on arrows", POTION_OIL, 9.9f, arrows, false, 3, 0},
      {"oil on a sword", POTION_OIL, 12.0f, fixtures::item_of(ITEM_BLADE, 0), false, -1, 0},
      {"poison on an axe", 6, 2.75f, fixtures::item_of(ITEM_AXE, 0), true, -1, 2},
      {"poison on a sword", 6, 3.0f, fixtures::item_of(ITEM_BLADE, 0), true, -1, 3},
      {"poison on arrows", 6, 3.0f, arrows, true, 3, 3},
      {"poison on a bow", 6, 3.0f, fixtures::item_of(ITEM_BOW, 0), false, -1, 0},
      {"poison on a ring", 6, 3.0f, fixtures::item_of(ITEM_RING, 0), false, -1, 0},
  };
  for (const Case& k : cases) {
    ItemRecord target = k.target;
    if (target.item_class == ITEM_ARROWS) target.count = 20;
    c().backpack[0] = test::store_item(kTarget, target);
    c().backpack[1] = 0;
    hold(k.kind, k.potency);
    EXPECT_EQ(use_potion(0, kTarget, kPotion), k.used ? 1 : 0) << k.name;
    EXPECT_EQ(items[kTarget].bane, k.bane) << k.name;
    EXPECT_EQ(items[kTarget].poison, k.poison) << k.name;
    EXPECT_EQ(items[kPotion].kind, k.used ? uint8_t{POTION_EMPTY_JAR} : k.kind) << k.name;
    if (k.used) {
      EXPECT_EQ(c().backpack[0], kPotion) << k.name;
      EXPECT_EQ(c().backpack[1], kTarget) << k.name;
      expect_census();
    } else {
      EXPECT_EQ(c().backpack[0], kTarget) << k.name;
      expect_census_holding();
    }
  }
}

// With all 32 slots full a use that would leave something to put into the
// backpack is refused; a mixing that uses the dropped item up still goes.
TEST_F(PotionTest, AFullBackpackLosesNothing) {
  for (int i = 0; i < kBackpackSlots; ++i)
    in_backpack(i, static_cast<uint16_t>(100 + i), fixtures::item_of(ITEM_ALCHEMY, 0));
  const uint16_t target = c().backpack[31];
  struct Case {
    const char* name;
    ItemRecord in_hand_slot;
    uint8_t kind;
    bool used;
  };
  const Case cases[] = {
      {"poison on an axe", fixtures::item_of(ITEM_AXE, 0), 6, false},
      {"balm into poison, leaving a jar", fixtures::item_of(ITEM_ALCHEMY, 6), 5, false},
      {"a sting into a jar, used up", fixtures::item_of(ITEM_ALCHEMY, 3), 0, true},
  };
  for (const Case& k : cases) {
    items[target] = k.in_hand_slot;
    hold(k.kind, 3.0f);
    EXPECT_EQ(use_potion(0, target, kPotion), k.used ? 1 : 0) << k.name;
    EXPECT_EQ(c().backpack[31], target) << k.name;
    if (k.used) {
      expect_census();
    } else {
      EXPECT_EQ(items[target].kind, k.in_hand_slot.kind) << k.name;
      EXPECT_EQ(items[kPotion].kind, k.kind) << k.name;
      expect_census_holding();
    }
  }
}

TEST_F(PotionTest, AMemberOfAnotherGroupIsNotDrawnAgain) {
  party_group = 1;
  hold(5, 1.0f);
  EXPECT_EQ(drink(), 1);
  EXPECT_TRUE(portrait_requests.none());
  EXPECT_TRUE(developed_characters.none());
}

// Brew of potency 4.0 at agility 30: a third of the agility base (10) is
// more than the potency, so b = 4.
TEST_F(PotionTest, BrewRunsItsTimeAndIsRefusedUntilItEnds) {
  CharacterRecord& m = c();
  set_bases(30, 11, 12, 13);
  m.timed_hit_bonus = 7;
  hold(POTION_BREW, 4.0f);
  EXPECT_EQ(drink(), 1);
  EXPECT_EQ(m.effect_timer, 120);
  EXPECT_EQ(m.timed_hit_bonus, 0);
  EXPECT_EQ(bases(), (std::vector<int16_t>{18, 15, 16, 17}));
  hold(POTION_BREW, 4.0f);
  EXPECT_EQ(drink(), 0) << "a second brew while the first runs";
  hold(POTION_DRAUGHT, 4.0f);
  EXPECT_EQ(drink(), 0) << "nor a draught";
  for (int32_t step = 0; step < 119; ++step) update_member_upkeep(0);
  EXPECT_EQ(m.agility_base, 18);
  update_member_upkeep(0);
  EXPECT_EQ(m.effect_timer, 0);
  EXPECT_EQ(bases(), (std::vector<int16_t>{30, 11, 12, 13}));
  // A third of the agility base at most: 27 / 3 = 9 < 12.
  m.agility_base = 27;
  hold(POTION_BREW, 12.5f);
  EXPECT_EQ(drink(), 1);
  EXPECT_EQ(m.effect_timer, 270);
  EXPECT_EQ(m.agility_base, 0);
  EXPECT_EQ(m.strength_base, 21);
  expect_census_holding();
}

TEST_F(PotionTest, TheDraughtStrengthensAndHeals) {
  CharacterRecord& m = c();
  set_bases(20, 11, 12, 13);
  m.hit_points = 1000;
  hold(POTION_DRAUGHT, 3.5f);
  EXPECT_EQ(drink(), 1);
  EXPECT_EQ(m.effect_timer, 90);
  EXPECT_EQ(bases(), (std::vector<int16_t>{23, 11, 15, 16}));
  EXPECT_EQ(m.hit_points, 1560);
  for (int32_t step = 0; step < 90; ++step) update_member_upkeep(0);
  EXPECT_EQ(bases(), (std::vector<int16_t>{20, 11, 12, 13}));
}

// Potency 9.0: trunc(sqrt(4) x 100) = 200 experience, strength - 45 (at
// least 1), health - 1440 (at least 160), 540 steps.
TEST_F(PotionTest, TheWisdomElixirTeachesAndWeakens) {
  CharacterRecord& m = c();
  m.flags = 0;  // no automatic development
  m.experience = 50;
  // The second drink comes while the first runs: the first saved bases stay,
  // the timer starts anew.
  struct Drink {
    int16_t strength, health;
    float potency;
    int32_t experience_after;
    int16_t strength_after, health_after, timer_after;
  };
  for (const Drink& d : {Drink{60, 1500, 9.0f, 250, 15, 160, 540}, Drink{30, 1600, 6.0f, 350, 1, 640, 360}}) {
    SCOPED_TRACE(d.potency);
    m.strength_base = d.strength;
    m.hit_points = d.health;
    hold(POTION_WISDOM_ELIXIR, d.potency);
    EXPECT_EQ(drink(), 1);
    EXPECT_EQ(m.experience, d.experience_after);
    EXPECT_EQ(m.strength_base, d.strength_after);
    EXPECT_EQ(m.hit_points, d.health_after);
    EXPECT_EQ(m.effect_timer, d.timer_after);
    EXPECT_EQ(m.saved_bases[2], 60);
  }
  for (int32_t step = 0; step < 360; ++step) update_member_upkeep(0);
  EXPECT_EQ(m.strength_base, 60);
}

// A potency from a saved game may be any size: the effect's steps and the
// bases are reckoned in full and kept to their stored 16 bits, as an
// ordinary potency's are.
TEST_F(PotionTest, APotencyOfAnySizeTakesEffectWithinTheStoredBits) {
  constexpr int64_t kHuge = 1000000000, kTop = std::numeric_limits<int32_t>::max();
  struct Case {
    const char* name;
    uint8_t kind;
    float potency;
    int64_t steps, strength;  // before they are kept to 16 bits
  };
  const Case cases[] = {
      {"draught", POTION_DRAUGHT, 1e9f, 30 * kHuge, 12 + kHuge},
      {"boundless draught", POTION_DRAUGHT, std::numeric_limits<float>::infinity(), 30 * kTop, 12 + kTop},
      {"brew below nothing", POTION_BREW, -1e9f, 30 * -kHuge, 12 - kHuge},
      {"clear tear", POTION_CLEAR_TEAR, 1e9f, 30 * kHuge, 12},
      {"wisdom elixir", POTION_WISDOM_ELIXIR, 1e9f, 60 * kHuge, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    c().flags = 0;  // no automatic development
    c().effect_timer = 0;
    c().hit_points = 1000;
    set_bases(20, 11, 12, 13);
    hold(k.kind, k.potency);
    EXPECT_EQ(drink(), 1);
    EXPECT_EQ(int32_t{c().effect_timer}, static_cast<int16_t>(k.steps));
    EXPECT_EQ(int32_t{c().strength_base}, static_cast<int16_t>(k.strength));
  }
}

TEST_F(PotionTest, TheClearTearLightsThePilesAndRestartsTheTimer) {
  CharacterRecord& m = c();
  m.agility_base = 20;
  hold(POTION_CLEAR_TEAR, 7.0f);
  EXPECT_EQ(drink(), 1);
  EXPECT_EQ(piles_glow, 1);
  EXPECT_EQ(m.effect_timer, 210);
  EXPECT_EQ(m.timed_hit_bonus, 0) << "below potency 100";
  EXPECT_EQ(m.saved_bases[0], 20);
  m.agility_base = 25;
  m.effect_timer = 5;
  hold(POTION_CLEAR_TEAR, 15.0f);
  EXPECT_EQ(drink(), 1);
  EXPECT_EQ(m.effect_timer, 450);
  EXPECT_EQ(m.saved_bases[0], 20) << "the bases of the running effect are kept";
  m.effect_timer = 0;
  hold(POTION_CLEAR_TEAR, 400.0f);
  EXPECT_EQ(drink(), 1);
  EXPECT_EQ(m.timed_hit_bonus, 2) << "trunc(sqrt(400) x 0.1)";
  EXPECT_EQ(m.saved_bases[0], 25);
}

class LivingWaterTest : public test::CharacterTest {};

TEST_F(LivingWaterTest, OfPotency10ItRevivesTheDead) {
  visible_tile_rows = 17;
  visible_tile_cols = 7;
  place(0, {150, 80}, 0);  // the hero
  CharacterRecord& c = place(1, {152, 80}, 0);
  c.kind |= DEAD;
  c.action = ACTION_DIE;
  c.hit_points = 0;
  cell_word({152, 80}) &= CELL_NON_OCCUPANT_MASK;
  groups[0].first_member = 0;
  groups[0].member_count = 2;
  for (ItemRecord& item : items) item.item_class = ITEM_FREE;
  ItemRecord water = fixtures::item_of(ITEM_ALCHEMY, POTION_LIVING_WATER);
  water.potency = 9.99f;
  test::store_item(kPotion, water);
  EXPECT_EQ(use_potion(1, 0, kPotion), 0);
  EXPECT_TRUE(is_dead(c));
  items[kPotion].potency = 10.0f;
  EXPECT_EQ(use_potion(1, 0, kPotion), 1);
  EXPECT_FALSE(is_dead(c));
  EXPECT_EQ(c.hit_points, 1600);
  EXPECT_EQ(items[kPotion].kind, POTION_EMPTY_JAR);
}

}  // namespace
}  // namespace orveld

#include "economy/potions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "common/saturate.h"
#include "economy/economy_tables.h"
#include "economy/item_kinds.h"
#include "economy/items.h"
#include "services/sound_effects.h"
#include "world/character_items.h"
#include "world/character_values.h"
#include "world/map_terrain.h"
#include "world/party.h"
#include "world/revival.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

// How a recipe sets the target's potency from the mixer's healing skill and
// the two potencies.
enum PotencyMode : uint8_t {
  POTENCY_FROM_SKILL = 0,       // t := s x 0.01
  POTENCY_ADD_SKILL = 1,        // t := t + s x 0.01
  POTENCY_ADD_INGREDIENT = 2,   // t := t + i
  POTENCY_WEAKER = 3,           // t := the smaller of t and i
  POTENCY_SKILL_AND_INGREDIENT = 4,  // t := s x 0.01 + i
};

constexpr uint8_t kIngredientUsedUp = 255;

struct Recipe {
  uint8_t target;      // kind of the item mixed into
  uint8_t ingredient;  // kind of the item mixed in
  uint8_t result;      // the target's new kind
  uint8_t ingredient_becomes;  // the ingredient's new kind, or used up
  int8_t skill_gain;   // added to the mixer's healing skill
  uint8_t mode;        // PotencyMode
};

// Searched from the top; the first row that matches wins.
constexpr std::array<Recipe, 33> recipes = {{
    {3, 0, 6, kIngredientUsedUp, 3, 0},  {6, 0, 6, kIngredientUsedUp, 3, 1},
    {6, 6, 6, kIngredientUsedUp, 3, 2},  {3, 1, 7, kIngredientUsedUp, 2, 0},
    {7, 1, 7, kIngredientUsedUp, 2, 1},  {7, 7, 7, kIngredientUsedUp, 2, 2},
    {3, 2, 5, kIngredientUsedUp, 0, 0},  {5, 2, 5, kIngredientUsedUp, 0, 1},
    {5, 5, 5, kIngredientUsedUp, 1, 2},  {5, 6, 8, 3, 3, 3},
    {8, 8, 8, kIngredientUsedUp, 3, 2},  {5, 7, 9, 3, 3, 3},
    {9, 9, 9, kIngredientUsedUp, 3, 2},  {5, 9, 10, 3, 0, 3},
    {10, 10, 10, kIngredientUsedUp, 3, 2}, {6, 7, 11, 3, 3, 3},
    {11, 11, 11, kIngredientUsedUp, 3, 2}, {6, 9, 12, 3, 4, 3},
    {12, 12, 12, kIngredientUsedUp, 4, 2}, {7, 8, 13, 3, 4, 3},
    {13, 13, 13, kIngredientUsedUp, 4, 2}, {0, 3, 6, kIngredientUsedUp, 3, 0},
    {0, 6, 6, kIngredientUsedUp, 3, 4},  {1, 3, 7, kIngredientUsedUp, 2, 0},
    {1, 7, 7, kIngredientUsedUp, 2, 4},  {2, 3, 5, kIngredientUsedUp, 0, 0},
    {2, 5, 5, kIngredientUsedUp, 0, 4},  {6, 5, 8, 3, 3, 3},
    {7, 5, 9, 3, 3, 3},                  {9, 5, 9, 3, 0, 3},
    {7, 6, 11, 3, 3, 3},                 {9, 6, 12, 3, 4, 3},
    {8, 7, 13, 3, 4, 3},
}};

constexpr float kPotencyCap = 15.0f;
constexpr int32_t kHealingSkillCap = 500;
constexpr int32_t kHealthPerPotency = 160;

const Recipe* find_recipe(uint8_t target, uint8_t ingredient) {
  const auto row = std::ranges::find_if(
      recipes, [&](const Recipe& r) { return r.target == target && r.ingredient == ingredient; });
  return row == recipes.end() ? nullptr : &*row;
}

double mixed_potency(const Recipe& r, double skill, double target, double ingredient) {
  switch (r.mode) {
    case POTENCY_FROM_SKILL: return skill * 0.01;
    case POTENCY_ADD_SKILL: return target + skill * 0.01;
    case POTENCY_ADD_INGREDIENT: return target + ingredient;
    case POTENCY_WEAKER: return std::min(target, ingredient);
    default: return skill * 0.01 + ingredient;
  }
}

bool backpack_full(const CharacterRecord& c) { return c.backpack[kBackpackSlots - 1] != 0; }

// Whether anything is left of the potion after it took effect: a mixing
// whose row uses the ingredient up leaves nothing, an effect its jar.
bool leaves_something(const ItemRecord& target, const ItemRecord& potion) {
  if (target.item_class != ITEM_ALCHEMY) return true;
  const Recipe* r = find_recipe(target.kind, potion.kind);
  return r != nullptr && r->ingredient_becomes != kIngredientUsedUp;
}

int16_t healed(int32_t health, float potency) {
  return static_cast<int16_t>(
      std::min(truncate_to_int(static_cast<double>(potency) * kHealthPerPotency + health), int32_t{kFullHitPoints}));
}

int16_t poisoned(int32_t poison, float potency) {
  return static_cast<int16_t>(truncate_to_int(static_cast<float>(static_cast<float>(poison) + potency)));
}

// The bases that a timed effect changes, kept to be given back at its end.
void save_bases(CharacterRecord& c) {
  c.saved_bases[0] = c.agility_base;
  c.saved_bases[1] = c.charisma_base;
  c.saved_bases[2] = c.strength_base;
  c.saved_bases[3] = c.endurance_base;
}

bool effect_runs(const CharacterRecord& c) { return c.effect_timer > 0; }

// A potency from a file may be any size: the steps and changes are reckoned in
// 64 bits and kept to the stored 16 bits as an ordinary one is.
void start_effect(CharacterRecord& c, int64_t steps, int32_t hit_bonus) {
  c.effect_timer = static_cast<int16_t>(steps);
  c.timed_hit_bonus = static_cast<int16_t>(hit_bonus);
}

int16_t raised(int16_t base, int64_t by) { return static_cast<int16_t>(base + by); }

// The potion's effect on the drinker or on the target item (0: none); false
// when it refuses, having changed nothing.
bool take_effect(int32_t character, ItemRecord* target, const ItemRecord& potion) {
  CharacterRecord& c = characters[character];
  const float p = potion.potency;
  switch (potion.kind) {
    case POTION_MUDDLE:
      c.hit_points = static_cast<int16_t>(std::max(c.hit_points / 2, 1));
      return true;
    case POTION_BALM:
      c.hit_points = healed(c.hit_points, p);
      return true;
    case POTION_POISON:
      if (target == nullptr) {
        c.poison = poisoned(c.poison, p);
        return true;
      }
      if (target->item_class != ITEM_AXE && target->item_class != ITEM_BLADE &&
          target->item_class != ITEM_ARROWS)
        return false;
      target->poison = static_cast<uint16_t>(poisoned(target->poison, p));
      return true;
    case POTION_OIL:
      if (target == nullptr || target->item_class != ITEM_ARROWS || p < 10.0f) return false;
      target->bane = 0;  // the arrows burn
      return true;
    case POTION_ANTIDOTE:
      if (c.poison != 0)
        c.poison = static_cast<int16_t>(std::max(truncate_to_int(c.poison - static_cast<double>(p) * 10), 0));
      return true;
    case POTION_BREW: {
      if (effect_runs(c)) return false;
      const int32_t third = c.agility_base / 3;
      const int32_t b = third <= p ? third : truncate_to_int(p);
      save_bases(c);
      start_effect(c, 30 * int64_t{b}, 0);
      c.agility_base = raised(c.agility_base, -3 * int64_t{b});
      c.charisma_base = raised(c.charisma_base, b);
      c.strength_base = raised(c.strength_base, b);
      c.endurance_base = raised(c.endurance_base, b);
      return true;
    }
    case POTION_DRAUGHT: {
      if (effect_runs(c)) return false;
      const int32_t a = truncate_to_int(p);
      save_bases(c);
      start_effect(c, 30 * int64_t{a}, 0);
      c.agility_base = raised(c.agility_base, a);
      c.strength_base = raised(c.strength_base, a);
      c.endurance_base = raised(c.endurance_base, a);
      c.hit_points = healed(c.hit_points, p);
      return true;
    }
    case POTION_CLEAR_TEAR: {
      piles_glow = 1;
      const int32_t x = truncate_to_int(p);
      if (!effect_runs(c)) save_bases(c);
      start_effect(c, 30 * int64_t{x}, truncate_to_int(std::sqrt(static_cast<double>(x)) * 0.1));
      return true;
    }
    case POTION_WISDOM_ELIXIR: {
      const int32_t a = truncate_to_int(p);
      if (a < 6) return false;
      add_experience(c, truncate_to_int(std::sqrt(static_cast<double>(a - 5)) * 100));
      if (!effect_runs(c)) save_bases(c);
      start_effect(c, 60 * int64_t{a}, 0);
      c.strength_base = static_cast<int16_t>(std::max<int64_t>(c.strength_base - 5 * int64_t{a}, 1));
      c.hit_points =
          static_cast<int16_t>(std::max<int64_t>(c.hit_points - kHealthPerPotency * int64_t{a}, kHealthPerPotency));
      return true;
    }
    case POTION_LIVING_WATER:
      if (p < 10.0f) return false;
      c.hit_points = kFullHitPoints;
      if (is_dead(c)) revive_character(character);
      return true;
    default:  // the ingredients and the jar are not drunk
      return false;
  }
}

}  // namespace

void apply_alchemy_recipe(CharacterRecord& mixer, ItemRecord& target, ItemRecord& ingredient) {
  const Recipe* r = find_recipe(target.kind, ingredient.kind);
  if (r == nullptr) {
    target.kind = POTION_MUDDLE;
    free_item(ingredient);
    return;
  }
  const double potency = mixed_potency(*r, mixer.healing_skill, target.potency, ingredient.potency);
  target.potency = std::min(static_cast<float>(potency), kPotencyCap);
  target.kind = r->result;
  ingredient.kind = r->ingredient_becomes;
  if (r->ingredient_becomes == kIngredientUsedUp) free_item(ingredient);
  mixer.healing_skill = static_cast<int16_t>(std::min(mixer.healing_skill + r->skill_gain, kHealingSkillCap));
}

int32_t use_potion(int32_t character, uint16_t target_item, uint16_t potion_item) {
  const uint16_t number = checked_item_number(potion_item);
  const uint16_t target_number = checked_item_number(target_item);
  if (character < 0 || character >= kCharacterCount || number == 0) return 0;
  if (target_item != 0 && target_number == 0) return 0;
  ItemRecord& potion = items[number];
  if (find_potion_kind(potion.kind) == nullptr) return 0;
  CharacterRecord& c = characters[character];
  ItemRecord* target = target_number != 0 ? &items[target_number] : nullptr;
  // What is left goes into the backpack: with no room the use is refused,
  // so that nothing is lost.
  if (target != nullptr && backpack_full(c) && leaves_something(*target, potion)) return 0;
  if (target != nullptr && target->item_class == ITEM_ALCHEMY) {
    apply_alchemy_recipe(c, *target, potion);
  } else {
    if (!take_effect(character, target, potion)) return 0;
    potion.kind = POTION_EMPTY_JAR;
  }
  if (target != nullptr && !is_item_free(potion)) insert_item_into_backpack(c, number);
  play_sound_effect(SOUND_DRINK, 0, 0, 0);
  if (c.group == party_group) {
    request_portrait(character);
    developed_characters.set(static_cast<size_t>(character));
  }
  return 1;
}

}  // namespace orveld

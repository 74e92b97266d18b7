#include "world/character_values.h"

#include <algorithm>

#include "common/saturate.h"
#include "common/state_registry.h"
#include "economy/economy_tables.h"
#include "economy/item_kinds.h"
#include "economy/item_record.h"
#include "world/world_tables.h"

namespace orveld {

constexpr std::array<uint8_t, kClassCount> primary_attribute = {
    ATTR_CHARISMA,   // brave
    ATTR_ENDURANCE,  // merchant
    ATTR_AGILITY,    // hunter
    ATTR_CHARISMA,   // chief
    ATTR_STRENGTH,   // warrior
};

namespace {

// The level rows: one for the class's primary attribute, one for the others.
constexpr uint8_t kPrimaryMinimum[kMaxLevel] = {10, 16, 22, 30, 38, 48, 58, 68, 77, 85, 92, 96, 98};
constexpr uint8_t kPrimaryCap[kMaxLevel] = {19, 26, 34, 43, 53, 63, 74, 80, 90, 95, 97, 100, 150};
constexpr uint8_t kOtherMinimum[kMaxLevel] = {3, 5, 8, 12, 16, 20, 24, 28, 31, 34, 36, 38, 40};
constexpr uint8_t kOtherCap[kMaxLevel] = {7, 10, 14, 18, 22, 26, 30, 32, 35, 37, 39, 41, 120};

// The four attributes in the order of the level table.
constexpr uint8_t kAttributeOrder[kAdvancedAttributes] = {ATTR_AGILITY, ATTR_CHARISMA,
                                                          ATTR_STRENGTH, ATTR_ENDURANCE};

// The base of the attribute at a position of that order, by field name: a
// packed record may lie at an odd address, and its fields are never reached
// through pointers (nor pointers to members).
int16_t base_at(const CharacterRecord& c, int a) {
  switch (a) {
    case 0: return c.agility_base;
    case 1: return c.charisma_base;
    case 2: return c.strength_base;
    default: return c.endurance_base;
  }
}

void set_base_at(CharacterRecord& c, int a, int16_t value) {
  switch (a) {
    case 0: c.agility_base = value; break;
    case 1: c.charisma_base = value; break;
    case 2: c.strength_base = value; break;
    default: c.endurance_base = value; break;
  }
}

constexpr LevelTable build_level_table() {
  LevelTable table{};
  for (int c = 0; c < kClassCount; ++c)
    for (int a = 0; a < kAdvancedAttributes; ++a) {
      const bool primary = kAttributeOrder[a] == primary_attribute[c];
      for (int k = 0; k < kMaxLevel; ++k)
        table[c][a][k] = primary ? LevelEntry{kPrimaryMinimum[k], kPrimaryCap[k]}
                                 : LevelEntry{kOtherMinimum[k], kOtherCap[k]};
    }
  return table;
}

/// The position of an attribute code in the level table, -1 for other codes.
int attribute_position(int code) {
  for (int a = 0; a < kAdvancedAttributes; ++a)
    if (kAttributeOrder[a] == code) return a;
  return -1;
}

/// The level as a table position 1..13: a level from the data outside that
/// range is clamped so that it never indexes past the tables.
int clamped_level(const CharacterRecord& c) { return std::clamp<int>(c.level, 1, kMaxLevel); }

}  // namespace

constexpr LevelTable level_table = build_level_table();

constexpr std::array<AdvancementCost, kMaxLevel> advancement_costs = {{
    {13, 9, 2},
    {19, 14, 5},
    {26, 20, 11},
    {34, 28, 14},
    {43, 36, 18},
    {53, 44, 23},
    {63, 52, 29},
    {74, 60, 35},
    {80, 65, 72},
    {90, 70, 100},
    {95, 75, 150},
    {100, 80, 200},
    {999999, 999999, 999},
}};

constexpr std::array<std::array<int32_t, kRankCount>, kClassCount> rank_thresholds = {{
    {15, 21, 28, 36, 45, 55, 65, 74, 83, 95},   // brave
    {15, 21, 28, 36, 45, 55, 65, 74, 83, 95},   // merchant
    {17, 23, 30, 38, 47, 57, 67, 76, 85, 97},   // hunter
    {15, 21, 28, 36, 45, 55, 65, 74, 83, 95},   // chief
    {20, 28, 36, 45, 55, 65, 74, 83, 95, 110},  // warrior
}};

int32_t hit_poison_dose = 0;
std::bitset<kCharacterCount> developed_characters;
bool debug_mode = false;

void reset_character_values() {
  hit_poison_dose = 0;
  developed_characters.reset();
  debug_mode = false;
}

int class_table_index(const CharacterRecord& c) {
  if (is_creature(c)) return CLASS_MERCHANT - 1;
  const int cls = character_class(c);
  return cls == 0 ? 0 : cls - 1;
}

int32_t compute_advancement_cost(const CharacterRecord& c, int code) {
  if (c.effect_timer != 0) return 0;  // a timed effect holds the bases
  const int cls = class_table_index(c);
  const int level = clamped_level(c);
  if (code == 0) {
    if (level >= kMaxLevel) return 0;
    for (int a = 0; a < kAdvancedAttributes; ++a)
      if (base_at(c, a) < level_table[cls][a][level].minimum) return 0;
    return 1;
  }
  const int a = attribute_position(code);
  if (a < 0) return 0;
  const int32_t v = base_at(c, a);
  if (v >= level_table[cls][a][level - 1].cap) return 0;
  const bool primary = code == primary_attribute[cls];
  for (const AdvancementCost& row : advancement_costs) {
    const int32_t limit = primary ? row.primary_limit : row.other_limit;
    if (limit > v) return c.experience >= row.cost ? row.cost : 0;
  }
  return 0;
}

namespace {

// Tells the interface that a character of the table developed, so that it
// draws the character again where it shows it.
void note_developed(const CharacterRecord& c) {
  const int32_t index = character_index(c);
  if (index >= 0 && index < kCharacterCount) developed_characters.set(static_cast<size_t>(index));
}

}  // namespace

int16_t attribute_base(const CharacterRecord& c, int code) {
  const int a = attribute_position(code);
  return a < 0 ? int16_t{0} : base_at(c, a);
}

void set_attribute_base(CharacterRecord& c, int code, int16_t value) {
  const int a = attribute_position(code);
  if (a >= 0) set_base_at(c, a, value);
}

int add_experience(CharacterRecord& c, int32_t amount) {
  // 32-bit experience wraps like the stored field instead of overflowing.
  c.experience = wrapping_add(c.experience, amount);
  if ((c.flags & AUTO_DEVELOP) == 0) return 0;
  // Endurance first, then strength, agility and charisma.
  constexpr int kBuyingOrder[kAdvancedAttributes] = {ATTR_ENDURANCE, ATTR_STRENGTH,
                                                     ATTR_AGILITY, ATTR_CHARISMA};
  bool bought_any = false;
  for (bool bought = true; bought;) {
    bought = false;
    if (compute_advancement_cost(c, 0) != 0) {
      ++c.level;  // a level-up is free
      bought = true;
    }
    for (int code : kBuyingOrder) {
      const int32_t cost = compute_advancement_cost(c, code);
      if (cost == 0) continue;
      c.experience -= cost;
      c.experience_spent = wrapping_add(c.experience_spent, cost);
      set_attribute_base(c, code, static_cast<int16_t>(attribute_base(c, code) + 1));
      bought = true;
    }
    bought_any = bought_any || bought;
  }
  if (bought_any) note_developed(c);
  return bought_any ? 1 : 0;
}

int32_t compute_charisma_rank(const CharacterRecord& c) {
  const auto& thresholds = rank_thresholds[class_table_index(c)];
  int reached = 0;
  while (reached < kRankCount && thresholds[reached] <= c.charisma) ++reached;
  return std::min(reached + 1, kRankCount);
}

namespace {

/// The sums of the magic effects per attribute code, and whether each code
/// still adds (1) or has been set (0) by an effect.
struct EffectSums {
  std::array<int32_t, 10> sum{};
  std::array<uint8_t, 10> adds{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

  void apply(int property_row) {
    const MagicProperty* property = find_magic_property(property_row);
    if (property == nullptr) return;
    for (const PropertyEffect& effect : property->effects) {
      const int k = effect.code;
      if (k == ATTR_NONE || adds[k] == 0) continue;  // the first "set" fixes the sum
      adds[k] &= effect.mode;
      if (adds[k] == 1) {
        sum[k] += effect.value;
      } else {
        sum[k] = effect.value;
      }
    }
  }

  /// A worn item's property counts only when the item is identified.
  void apply_item(uint16_t number) {
    const ItemRecord& item = items[checked_item_number(number)];
    if (number == 0 || item.magic_property < 0 || (item.flags & ITEM_UNIDENTIFIED) != 0) return;
    apply(item.magic_property);
  }

  int32_t effective(int k, int32_t base) const {
    if (sum[k] == 0) return base;
    return adds[k] ? base + sum[k] : sum[k];
  }
};

}  // namespace

CharacterRecord& compute_effective_attributes(CharacterRecord& c) {
  EffectSums s;
  // By index: a packed record's arrays may lie at odd addresses.
  for (int i = 0; i < kEquipmentSlots; ++i) s.apply_item(c.equipment[i]);
  for (int i = 0; i < kJewellerySlots; ++i) s.apply_item(c.jewellery[i]);
  if (c.extra_property_1 >= 0) s.apply(c.extra_property_1);
  if (c.extra_property_2 >= 0) s.apply(c.extra_property_2);
  s.sum[ATTR_HEALTH] *= 16;  // health effects count in hit points

  c.agility = static_cast<int16_t>(std::max(0, s.effective(ATTR_AGILITY, c.agility_base)));
  c.charisma = static_cast<int16_t>(std::max(0, s.effective(ATTR_CHARISMA, c.charisma_base)));
  c.strength = static_cast<int16_t>(std::max(0, s.effective(ATTR_STRENGTH, c.strength_base)));
  c.endurance = static_cast<int16_t>(std::max(1, s.effective(ATTR_ENDURANCE, c.endurance_base)));
  // A health effect heals (or sets) the hit points at every recompute.
  if (s.sum[ATTR_HEALTH] != 0)
    c.hit_points = static_cast<int16_t>(std::min(1600, s.effective(ATTR_HEALTH, c.hit_points)));

  c.armour_bonus = static_cast<int16_t>(s.sum[ATTR_ARMOUR]);
  c.damage_bonus = static_cast<int16_t>(s.sum[ATTR_DAMAGE]);
  c.hit_bonus = static_cast<int16_t>(s.sum[ATTR_HIT_CHANCE]);
  c.bonus_modes = static_cast<uint8_t>(s.adds[ATTR_ARMOUR] | s.adds[ATTR_DAMAGE] << 1 |
                                       s.adds[ATTR_HIT_CHANCE] << 2);
  return c;
}

int32_t equipment_value(uint16_t number) {
  if (checked_item_number(number) == 0) return 0;
  const EquipmentKind* kind = find_equipment_kind(items[number].kind);
  return kind ? kind->value : 0;
}

int32_t with_bonus(int32_t value, int16_t bonus, uint8_t modes, int bit) {
  if (bonus == 0) return value;
  return (modes >> bit & 1) ? value + bonus : bonus;
}

uint16_t wielded_weapon(const CharacterRecord& c) {
  if (c.weapon_slot != ITEM_AXE && c.weapon_slot != ITEM_BLADE) return 0;
  return checked_item_number(c.equipment[c.weapon_slot]);
}

int32_t compute_armour(CharacterRecord& c) {
  compute_effective_attributes(c);
  int32_t armour = c.natural_armour;
  for (int slot = ITEM_BODY_ARMOUR; slot <= ITEM_SHIELD; ++slot)
    armour += equipment_value(c.equipment[slot]);
  return with_bonus(armour, c.armour_bonus, c.bonus_modes, 0);
}

int32_t compute_melee_damage(CharacterRecord& c, int target_kind) {
  if (is_creature(c)) {
    hit_poison_dose = c.venom;
    return truncate_to_int(c.strength * 0.04 * c.hit_points * 0.0625);
  }
  compute_effective_attributes(c);
  int32_t damage;
  if (const uint16_t weapon = wielded_weapon(c)) {
    const ItemRecord& item = items[weapon];
    hit_poison_dose = item.poison;
    // A bane against the target's kind replaces the weapon's own value.
    const BaneKind* bane = find_bane_kind(item.bane);
    const int32_t value = bane && bane->kind_letter == target_kind ? bane->value
                                                                    : equipment_value(weapon);
    damage = value + truncate_to_int(c.strength * 0.04 * c.hit_points * 0.0625);
  } else {
    hit_poison_dose = 0;
    damage = truncate_to_int(c.strength * 0.02 * c.hit_points * 0.0625);
  }
  return with_bonus(damage, c.damage_bonus, c.bonus_modes, 1);
}

int32_t compute_ranged_damage(CharacterRecord& c) {
  compute_effective_attributes(c);
  const int32_t damage = equipment_value(c.equipment[ITEM_BOW]) * equipment_value(c.quiver);
  return with_bonus(damage, c.damage_bonus, c.bonus_modes, 1);
}

int32_t compute_hit_chance(CharacterRecord& c, int distance) {
  if (is_creature(c)) return truncate_to_int(100 - 0.5 * (100 - c.agility * 0.5));
  compute_effective_attributes(c);
  int32_t chance;
  if (c.weapon_slot == ITEM_BOW) {
    // Without a bow, or with a bow of no reach, the range counts as 1 (it
    // only matters at a distance).
    const uint16_t bow = checked_item_number(c.equipment[ITEM_BOW]);
    const EquipmentKind* kind = bow ? find_equipment_kind(items[bow].kind) : nullptr;
    const double range = kind && kind->range > 0 ? kind->range : 1;
    chance = truncate_to_int(100 - (distance / range + 1) * 0.7 * (100 - c.agility * 0.5) /
                                       (static_cast<uint16_t>(c.bow_skill) * 0.00015 + 1.5));
  } else {
    chance = truncate_to_int(100 - (100 - c.agility * 0.5) /
                                       (static_cast<uint16_t>(c.melee_skill) * 0.00015 + 1.5));
  }
  if (c.effect_timer != 0) chance += c.timed_hit_bonus;
  return with_bonus(chance, c.hit_bonus, c.bonus_modes, 2);
}

int32_t compute_fighting_strength(CharacterRecord& c) {
  if (is_creature(c)) {
    // The attributes as they stand: the sum is taken before the armour,
    // whose computation brings them up to date.
    const double sum = 0.2 * c.agility + 0.3 * c.strength + 0.3 * c.endurance;
    return truncate_to_int(0.1 * compute_armour(c) + sum);
  }
  compute_effective_attributes(c);
  const double sum = 0.2 * c.agility + 0.3 * c.strength + 0.3 * c.endurance +
                     0.002 * static_cast<uint16_t>(c.melee_skill) +
                     0.003 * static_cast<uint16_t>(c.bow_skill);
  int32_t strength = truncate_to_int(0.1 * compute_armour(c) + sum);
  if (const uint16_t weapon = wielded_weapon(c))
    strength = truncate_to_int(0.2 * equipment_value(weapon) + strength);
  return strength;
}

int32_t get_requirement_value(CharacterRecord& c, int code) {
  switch (code) {
    case ATTR_CHARISMA_1:
    case ATTR_CHARISMA: return c.charisma;
    case ATTR_AGILITY: return c.agility;
    case ATTR_HEALTH: return c.hit_points / 16;
    case ATTR_STRENGTH: return c.strength;
    case ATTR_ENDURANCE: return c.endurance;
    case ATTR_ARMOUR: return compute_armour(c);
    case ATTR_DAMAGE: return compute_melee_damage(c, -1);
    case ATTR_HIT_CHANCE: return compute_hit_chance(c, 1);
    default: return 0;
  }
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(hit_poison_dose, debug_mode);
  for (size_t i = 0; i < developed_characters.size(); ++i)
    if (developed_characters.test(i)) d.add(i);
}

const StateEntry kState{"character_values", reset_character_values, digest_state};

}  // namespace

}  // namespace orveld

#pragma once
// The constant kind tables of the items: what every kind of weapon, armour,
// jewel, potion and special item is called, what it is worth, what it weighs
// and which pictures show it; the magic properties an item can carry and the
// banes that make a weapon deadly against one kind of creature.
//
// An item record names its kind by a row number that comes with the world
// file or a saved game, so every row is looked up through the find_ functions
// below: a row beyond its table reads as none (null) instead of reading past it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orveld {

/// A character value that requirements test and magic effects change; the
/// value itself is read by get_requirement_value.
enum AttributeCode : uint8_t {
  ATTR_NONE = 0,
  ATTR_CHARISMA_1 = 1,  // charisma in requirements; its effects change no value
  ATTR_AGILITY = 2,
  ATTR_CHARISMA = 3,
  ATTR_HEALTH = 4,      // hit points / 16
  ATTR_STRENGTH = 5,
  ATTR_ENDURANCE = 6,
  ATTR_ARMOUR = 7,
  ATTR_DAMAGE = 8,      // melee damage
  ATTR_HIT_CHANCE = 9,
};

/// Field widths of the names, in bytes with the terminating zero.
inline constexpr size_t kEquipmentNameSize = 44;
inline constexpr size_t kPlainItemNameSize = 120;
inline constexpr size_t kBaneSuffixSize = 44;

/// Weapons, bows, arrows, body armour, helmets and shields (item classes 0
/// to 5 and 12).
struct EquipmentKind {
  std::array<char, kEquipmentNameSize> name;
  int16_t value;             // damage, bow factor, arrow value or armour value
  int16_t quality;           // durability when new; the smith's difficulty
  int16_t requirement_code;  // AttributeCode
  int16_t requirement_min;   // 0: no requirement
  int16_t range;             // bows: reach in cells; melee weapons 1; others 0
  int16_t price;             // of one item (one arrow for arrows)
  int16_t weight;            // grams (one arrow for arrows)
  int16_t icon;              // interface image slots
  int16_t ground_picture;
  int16_t equipment_set;     // animation set drawn over the wearer, -1 none
};

/// Jewels, potions and their ingredients, and special items.
struct PlainItemKind {
  std::array<char, kPlainItemNameSize> name;
  int16_t price;   // potions: a negative price is a price per unit of potency
  int16_t weight;  // grams, may be negative
  int16_t icon;
  int16_t ground_picture;
};

/// Rows of `potion_kinds` that the rules name (an alchemy item's `kind`).
enum PotionKind : uint8_t {
  POTION_STING = 0,
  POTION_NUT = 1,
  POTION_ROOT = 2,
  POTION_EMPTY_JAR = 3,
  POTION_MUDDLE = 4,
  POTION_BALM = 5,
  POTION_POISON = 6,
  POTION_OIL = 7,
  POTION_ANTIDOTE = 8,
  POTION_BREW = 9,
  POTION_DRAUGHT = 10,
  POTION_CLEAR_TEAR = 11,
  POTION_WISDOM_ELIXIR = 12,
  POTION_LIVING_WATER = 13,
};

enum EffectMode : uint8_t {
  EFFECT_SET = 0,  // the value replaces the character's value
  EFFECT_ADD = 1,  // the value adds to it
};

struct PropertyEffect {
  uint8_t code;  // AttributeCode, ATTR_NONE for no effect
  uint8_t mode;  // EffectMode
  int16_t value;
};

/// A magic property, worn on an item or laid on a character.
struct MagicProperty {
  int16_t price_add;
  uint8_t requirement_code;  // AttributeCode
  int8_t requirement_min;    // 0: no requirement
  std::array<PropertyEffect, 3> effects;
};
static_assert(sizeof(PropertyEffect) == 4);
static_assert(sizeof(MagicProperty) == 16);

/// A weapon's or arrow's bane against one creature kind.
struct BaneKind {
  std::array<char, kBaneSuffixSize> suffix;  // appended to the item's name
  int16_t value;        // the damage against that creature kind
  int16_t kind_letter;  // MonsterKind letter; 0 for the incendiary row
};

inline constexpr int kIncendiaryBane = 0;

extern const std::array<EquipmentKind, 70> equipment_kinds;
extern const std::array<PlainItemKind, 9> jewel_kinds;
extern const std::array<PlainItemKind, 14> potion_kinds;
extern const std::array<PlainItemKind, 54> special_item_kinds;
extern const std::array<MagicProperty, 74> magic_properties;
extern const std::array<BaneKind, 18> bane_kinds;

/// The row of a table, or null when the row lies outside it.
template <typename Row, size_t N>
constexpr const Row* find_table_row(const std::array<Row, N>& table, int row) {
  return row >= 0 && static_cast<size_t>(row) < N ? &table[static_cast<size_t>(row)] : nullptr;
}

inline const EquipmentKind* find_equipment_kind(int row) {
  return find_table_row(equipment_kinds, row);
}
inline const PlainItemKind* find_jewel_kind(int row) { return find_table_row(jewel_kinds, row); }
inline const PlainItemKind* find_potion_kind(int row) { return find_table_row(potion_kinds, row); }
inline const PlainItemKind* find_special_item_kind(int row) {
  return find_table_row(special_item_kinds, row);
}
inline const MagicProperty* find_magic_property(int row) {
  return find_table_row(magic_properties, row);
}
inline const BaneKind* find_bane_kind(int row) { return find_table_row(bane_kinds, row); }

/// The text of a fixed name field, up to its terminating zero.
template <size_t N>
constexpr std::string_view name_text(const std::array<char, N>& field) {
  size_t length = 0;
  while (length < N && field[length] != '\0') ++length;
  return std::string_view(field.data(), length);
}

/// A _cp866 text placed in a fixed name field of Field bytes; a text that does
/// not fit with its terminating zero does not compile.
template <size_t Field, size_t N>
constexpr std::array<char, Field> fixed_name(const std::array<char, N>& text) {
  static_assert(N <= Field, "name longer than its field");
  std::array<char, Field> field{};
  for (size_t i = 0; i < N; ++i) field[i] = text[i];
  return field;
}

}  // namespace orveld

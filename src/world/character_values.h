#pragma once
// Character values: the effective attributes that worn magic adds to the
// bases; armour, melee damage, hit chance and fighting strength; the value an
// item requirement compares; the charisma rank that limits the party; and
// advancement: the level and attribute tables, the experience price of each
// step and the automatic development of characters that spend their own
// experience.

#include <array>
#include <bitset>
#include <cstdint>

#include "world/character_record.h"
#include "world/world_tables.h"

namespace orveld {

inline constexpr int kMaxLevel = 13;
inline constexpr int kRankCount = 10;
inline constexpr int kAdvancedAttributes = 4;  // agility, charisma, strength, endurance

/// One entry of the level table: entry k holds the least base value needed
/// to rise from level k to k + 1, and the cap of a base value at level k + 1.
struct LevelEntry {
  uint8_t minimum;
  uint8_t cap;
};

/// [class index][agility, charisma, strength, endurance][entry 0..12].
using LevelTable =
    std::array<std::array<std::array<LevelEntry, kMaxLevel>, kAdvancedAttributes>, kClassCount>;

/// One step of the price list: a base value below the step's limit costs
/// `cost` experience to raise.
struct AdvancementCost {
  int32_t primary_limit;
  int32_t other_limit;
  int32_t cost;
};

/// The AttributeCode each class advances fastest, by class index.
extern const std::array<uint8_t, kClassCount> primary_attribute;
extern const LevelTable level_table;
extern const std::array<AdvancementCost, kMaxLevel> advancement_costs;
/// Charisma values that raise the rank, by class index.
extern const std::array<std::array<int32_t, kRankCount>, kClassCount> rank_thresholds;

/// The poison doses the blow or arrow being computed carries.
extern int32_t hit_poison_dose;
/// The debug mode: items ask no requirements and blows at the hero miss.
extern bool debug_mode;
/// Characters (by index in `characters`) whose values developed since the
/// interface last looked; it draws again the one it shows.
extern std::bitset<kCharacterCount> developed_characters;

/// Clears the globals above.
void reset_character_values();

/// The row of the class tables: CharacterClass - 1 for a human, 1 for a
/// creature; class bits outside 1..5 read as the first row.
int class_table_index(const CharacterRecord& c);

/// Code 0: 1 when a level-up is allowed, else 0. Codes 2, 3, 5 and 6: the
/// experience that raising that base value by one costs now, 0 when it cannot
/// be bought. Any other code: 0.
int32_t compute_advancement_cost(const CharacterRecord& c, int code);

/// The base value of an advancing attribute (codes 2, 3, 5 and 6); 0 for any
/// other code.
int16_t attribute_base(const CharacterRecord& c, int code);
/// Sets the base value of an advancing attribute; any other code changes nothing.
void set_attribute_base(CharacterRecord& c, int code, int16_t value);

/// Adds experience; a character with AUTO_DEVELOP then buys levels and
/// attribute points while it can. 1 when anything was bought (a character
/// of the table is then noted in developed_characters).
int add_experience(CharacterRecord& c, int32_t amount);

/// The party's member limit given by the character's charisma, 1 to 10.
int32_t compute_charisma_rank(const CharacterRecord& character);

/// Recomputes the effective attributes, the bonuses and the health effects
/// from the bases, the worn identified items and the two extra properties.
CharacterRecord& compute_effective_attributes(CharacterRecord& c);

/// The combat value of the kind of the item with this number (damage, bow
/// factor or armour); 0 for no item or a kind beyond the table.
int32_t equipment_value(uint16_t number);

/// A computed value with its magic bonus: added when bit `bit` of the bonus
/// modes is set, else the bonus replaces the value; a bonus of 0 leaves it.
int32_t with_bonus(int32_t value, int16_t bonus, uint8_t modes, int bit);

/// The item a character fights with in melee: slot 0 or 2 when it holds an
/// item, else 0 (unarmed, or the bow is in hand).
uint16_t wielded_weapon(const CharacterRecord& c);

/// Natural armour plus the worn armour pieces, with the magic armour bonus.
int32_t compute_armour(CharacterRecord& c);

/// The damage of a blow against a target of this kind byte (-1: none); sets
/// hit_poison_dose.
int32_t compute_melee_damage(CharacterRecord& c, int target_kind);

/// The damage of an arrow shot with the bow of slot 1 and the arrows of the
/// quiver: the two kinds' values multiplied, with the damage bonus.
int32_t compute_ranged_damage(CharacterRecord& c);

/// The chance in percent to hit at this distance in cells (0 for a blow).
int32_t compute_hit_chance(CharacterRecord& c, int distance);

/// How dangerous the character is: kills pay a quarter of it as experience.
int32_t compute_fighting_strength(CharacterRecord& c);

/// The character's value of an AttributeCode, as requirements compare it.
int32_t get_requirement_value(CharacterRecord& c, int code);

}  // namespace orveld

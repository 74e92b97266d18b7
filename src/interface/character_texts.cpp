/*
 * Writes a character's name, and its level and health, into an AssembledText. Every name-table
 * lookup goes through a bounds check, so a bad row adds nothing.
 */
#include "interface/character_texts.h"

#include <array>

#include "common/cp866.h"
#include "world/character_names.h"

namespace orveld {
namespace {

/// A name table's row, or an empty text for a row the table does not hold.
template <size_t Field, size_t Rows>
const char* table_row(const std::array<std::array<char, Field>, Rows>& table, int row) {
  if (row < 0 || static_cast<size_t>(row) >= Rows) return "";
  return table[row].data();
}

}  // namespace

AssembledText& format_character_name(AssembledText& text, const CharacterRecord& character) {
  text.clear();
  const int k = character.kind & 0x7F;
  // Bit 0x40 marks a creature; kind 'A' reads creature_names row 0 and 'B' reads row 1.
  if ((k & 0x40) != 0 && k <= 'P') return text.append(table_row(creature_names, k - 'A'));
  text.append(table_row(personal_names, character.name));
  // A byname of 0 means there is none, so no blank is added.
  if (character.byname != 0) text.append(" ").append(table_row(bynames, character.byname));
  return text;
}

AssembledText& format_level_and_health(AssembledText& text, const CharacterRecord& character) {
  static constexpr auto kLevel = u8", Уров:"_cp866;
  static constexpr auto kHealth = u8", Здор:"_cp866;
  text.append(cp866_view(kLevel)).append_decimal(character.level);
  // Rounds up: 0 hit points show 0, 1 to 16 show 1, and 1600 show 100.
  return text.append(cp866_view(kHealth)).append_decimal((character.hit_points + 15) / 16);
}

}  // namespace orveld

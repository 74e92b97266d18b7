#include "interface/character_texts.h"

#include "common/cp866.h"

namespace orveld {
namespace {

/// A table row, or an empty text for a row the table does not hold.
const char* table_row(std::span<const char* const> table, int row) {
  if (row < 0 || static_cast<size_t>(row) >= table.size() || table[row] == nullptr) return "";
  return table[row];
}

}  // namespace

CharacterTextFields character_text_fields(const CharacterRecord& character) {
  return {character.kind, character.name, character.byname, character.level, character.hit_points};
}

AssembledText& format_character_name(AssembledText& text, const CharacterTextFields& character,
                                     const NameTables& tables) {
  text.clear();
  const int k = character.kind & 0x7F;
  if ((k & 0x40) != 0 && k <= 'P') return text.append(table_row(tables.creature_names, k - 'A'));
  text.append(table_row(tables.personal_names, character.name));
  if (character.byname != 0) text.append(" ").append(table_row(tables.bynames, character.byname));
  return text;
}

AssembledText& format_level_and_health(AssembledText& text, const CharacterTextFields& character) {
  static constexpr auto kLevel = u8", Уров:"_cp866;
  static constexpr auto kHealth = u8", Здор:"_cp866;
  text.append(cp866_view(kLevel)).append_decimal(character.level);
  return text.append(cp866_view(kHealth)).append_decimal((character.hit_points + 15) / 16);
}

}  // namespace orveld

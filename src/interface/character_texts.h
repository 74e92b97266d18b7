#pragma once
// The texts that name a character and give its level and health.

#include <cstdint>

#include "interface/assembled_text.h"
#include "world/character_record.h"

namespace orveld {

/// The fields of a CharacterRecord that its texts show.
struct CharacterTextFields {
  uint8_t kind;  // bit 6: a creature, then its letter 'A' to 'W' in bits 0-6
  uint8_t name;  // row of personal_names
  uint8_t byname;  // row of bynames, 0 none
  int32_t level;
  int32_t hit_points;  // 0 to 1600
};

/// The fields of a character record that its texts show.
CharacterTextFields character_text_fields(const CharacterRecord& character);

/// Puts the character's name into `text`: a creature of the kinds 'A' to 'P'
/// is named by its kind, everyone else (people, and the kinds 'Q' to 'W') by
/// its personal name and, when it has one, a blank and its byname. A row
/// that a name table does not hold gives an empty piece.
AssembledText& format_character_name(AssembledText& text, const CharacterTextFields& character);

/// Appends ", Уров:" and the level, then ", Здор:" and the health shown as
/// 0 to 100: (hit points + 15) / 16.
AssembledText& format_level_and_health(AssembledText& text, const CharacterTextFields& character);

}  // namespace orveld

#pragma once
// The texts that name a character and give its level and health.

#include "interface/assembled_text.h"
#include "world/character_record.h"

namespace orveld {

/// Puts the character's name into `text`: a creature of the kinds 'A' to 'P'
/// is named by its kind, everyone else (people, and the kinds 'Q' to 'W') by
/// its personal name and, when it has one, a blank and its byname. A row
/// that a name table does not hold gives an empty piece.
AssembledText& format_character_name(AssembledText& text, const CharacterRecord& character);

/// Appends ", Уров:" and the level, then ", Здор:" and the health shown as
/// 0 to 100: (hit points + 15) / 16.
AssembledText& format_level_and_health(AssembledText& text, const CharacterRecord& character);

}  // namespace orveld

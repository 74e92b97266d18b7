#pragma once
// Whether a character's drawn box reaches into the play area: characters
// that lie wholly outside never enter the depth list.

#include "graphics/screen_geometry.h"

namespace orveld {

struct CharacterRecord;

/// The screen position a character is drawn at: its drawn position less the scroll.
Point character_screen_position(const CharacterRecord& c);

/// False when the box at `at` of the character's drawn size lies wholly
/// right of, left of, below or above the play area.
bool is_character_in_view(const CharacterRecord& c, Point at);

}  // namespace orveld

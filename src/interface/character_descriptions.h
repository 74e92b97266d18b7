#pragma once
// The text that describes a character in the message bar: its name, and
// for people their class, level and health and what sets them apart.

#include <cstdint>

#include "interface/assembled_text.h"

namespace orveld {

/// Puts the description of the character (an index) into `text`; an index
/// outside the character table gives an empty text.
AssembledText& describe_character(AssembledText& text, int32_t character);

}  // namespace orveld

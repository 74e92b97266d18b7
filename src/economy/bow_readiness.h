#pragma once
// Whether a character stands ready to shoot, and whether its arrows set
// things alight: what the right click's orders and the cursor both ask.

#include "world/character_record.h"

namespace orveld {

/// Ready to shoot: the bow is the active weapon, bow and arrows are worn
/// and the weapons are drawn.
bool is_ready_to_shoot(const CharacterRecord& c);

/// The quiver holds burning arrows, the only ones that set a map object
/// alight (no quiver holds none).
bool has_burning_arrows(const CharacterRecord& c);

}  // namespace orveld

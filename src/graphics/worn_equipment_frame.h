#pragma once
// Each human's worn pieces, worked out once per world view: its shadows and
// its drawing (the dead's in the ground layer, the living's in the object
// layer) ask for the same pieces, and while the world view draws, no
// character, item, set or view origin changes. Outside a world view (the hero
// creation screen moves its figure between asks) they are worked out afresh.

#include <cstdint>

#include "graphics/equipment_pieces.h"

namespace orveld {

/// From here to end_worn_equipment_frame, each character's pieces are kept
/// from the frame's first ask.
void begin_worn_equipment_frame();
void end_worn_equipment_frame();

/// The pieces of character number `character` (0 to kCharacterCount - 1),
/// valid until the next ask.
const WornEquipment& worn_equipment_of(int32_t character);

}  // namespace orveld

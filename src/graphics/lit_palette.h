#pragma once
// The palettes of the world as the light of the frame recolours them.

#include <cstdint>

namespace orveld {

/// The palette at a bank offset as lit by this frame's light; an offset
/// that names no palette of the bank gives the first palette.
const uint16_t* get_lit_palette(int32_t palette_offset);

}  // namespace orveld

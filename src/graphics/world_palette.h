#pragma once
// The palette a world sprite is drawn with: lit by the frame's light, or the
// bank's own colours where the sprite keeps them (a locally lit place, an
// object with several flames).

#include <cstdint>

namespace orveld {

/// The bank palette at `palette_offset` unchanged, or through get_lit_palette;
/// an offset that names no palette of the bank gives the first palette.
const uint16_t* world_palette(int32_t palette_offset, bool unchanged);

}  // namespace orveld

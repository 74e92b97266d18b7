#pragma once
// The palettes of the world as the light of the frame recolours them, and
// the tinted palettes of the interface, kept in one cache of a slot per bank
// palette. A slot's tag is the light value it was made for, or kTintedTag.

#include <array>
#include <cstdint>

#include "graphics/palette_bank.h"

namespace orveld {

/// The tag of a slot that holds a tinted palette; no light value equals it.
inline constexpr uint32_t kTintedTag = 0x80000000u;

extern std::array<std::array<uint16_t, kPaletteColours>, kPaletteCount> lit_palette_cache;
extern std::array<uint32_t, kPaletteCount> lit_palette_tags;

/// The palette at a bank offset as lit by this frame's light (ambient_light);
/// an offset that names no palette of the bank gives the first palette.
/// Valid until the same palette is recoloured again.
const uint16_t* get_lit_palette(int32_t palette_offset);

/// The bank palette at `palette_offset` recoloured with the current light
/// rows into its cache slot, tagged as tinted. Valid until the same palette
/// is recoloured again. An offset that names no palette of the bank gives
/// the first palette untinted.
const uint16_t* make_tinted_palette(int32_t palette_offset);

void reset_lit_palettes();

}  // namespace orveld

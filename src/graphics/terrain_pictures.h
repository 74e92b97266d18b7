#pragma once
// The pictures of the ground: the tile table and the tile pack that the
// graphics resource loader fills once at start-up, and the split palettes of
// the terrain that the night light recolours. The ground layer draws the
// terrain tiles and the decorations from them.

#include <array>
#include <cstdint>

#include "common/rle_sprite.h"
#include "graphics/image_ref.h"

namespace orveld {

inline constexpr int kGraphTileCount = 512;
inline constexpr int kTerrainSplitFirstPalette = 11;
inline constexpr int kTerrainSplitPaletteCount = 8;  // palettes 11 to 18

/// Picture n of the ground: its offset in the tile pack (kNoImage when
/// unusable) and its palette offset in the bank, both checked by the loader.
extern std::array<ImageRef, kGraphTileCount> graph_tiles;
/// The terrain tiles and decorations (8-bit palette pictures).
extern const uint8_t* tile_pack;
extern int32_t tile_pack_size;
/// A terrain colour split into its three 5-bit fields, one a byte: blue in
/// byte 0, green in byte 1, red in byte 2, byte 3 zero. Black splits to 0,
/// which the lit terrain takes for transparent.
using SplitColour = uint32_t;

/// Splits a 5-5-5 colour (bit 15 ignored).
constexpr SplitColour split_colour(uint16_t c) {
  return static_cast<SplitColour>((c & 0x1F) | ((c >> 5) & 0x1F) << 8 | ((c >> 10) & 0x1F) << 16);
}

/// Palettes 11 to 18 as read (5-5-5), each colour split, for the night light.
extern std::array<SplitColour, kTerrainSplitPaletteCount * 256> terrain_split_palettes;

/// True when number names a picture of the tile table that the pack holds.
bool has_terrain_picture(int32_t number);
/// Picture n of the tile pack; only for numbers has_terrain_picture accepts.
RleSprite terrain_picture(int32_t number);

void reset_terrain_pictures();

}  // namespace orveld

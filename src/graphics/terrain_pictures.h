#pragma once
// The pictures of the ground: the tile table and the tile pack that the
// graphics resource loader fills once at start-up, and the split palettes of
// the terrain that the night light recolours. The ground layer draws the
// terrain tiles and the decorations from them.

#include <array>
#include <cstdint>

#include "graphics/image_ref.h"
#include "graphics/rle_sprite.h"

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
/// Palettes 11 to 18 as read (5-5-5), each colour split into
/// {red, green, blue, 0} of 5 bits each, for the day-and-night light.
extern std::array<std::array<uint8_t, 4>, kTerrainSplitPaletteCount * 256> terrain_split_palettes;

/// True when number names a picture of the tile table that the pack holds.
bool has_terrain_picture(int32_t number);
/// Picture n of the tile pack; only for numbers has_terrain_picture accepts.
RleSprite terrain_picture(int32_t number);

void reset_terrain_pictures();

}  // namespace orveld

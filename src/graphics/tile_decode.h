#pragma once
// Decoding of a terrain tile's 8-bit sprite into the 32-bit tile buffer of
// the terrain light, where the ground layer and then the overlay layer land
// on top of each other before the tile is lit.

#include <array>
#include <cstdint>

#include "common/rle_sprite.h"

namespace orveld {

inline constexpr int32_t kTileBufferWidth = 114;  // cells per row
inline constexpr int32_t kTileBufferHeight = 64;  // rows
using TileBuffer = std::array<uint32_t, kTileBufferWidth * kTileBufferHeight>;

/// Decodes a sprite placed at the buffer's top-left cell: each literal byte
/// writes entries[byte] into one cell; transparent runs leave what the buffer
/// held. The tile pack also holds larger pictures and the map picks which one
/// a tile shows, so anything beyond the buffer's 114 x 64 cells is dropped.
void decode_rle8_to_tile_buffer(RleSprite sprite, const uint32_t* entries, TileBuffer& tile_buffer);

}  // namespace orveld

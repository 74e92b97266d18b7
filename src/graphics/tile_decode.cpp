/*
 * Decodes an 8-bit tile sprite into the 32-bit tile buffer through the shared blit engine, looking
 * each byte up in the entries table.
 */
#include "graphics/tile_decode.h"

#include "graphics/rle_blit_engine.h"

namespace orveld {

void decode_rle8_to_tile_buffer(RleSprite sprite, const uint32_t* entries, TileBuffer& tile_buffer) {
  // The edges are inclusive, so 113 and 63 are the last column and row.
  constexpr ClipRect kWholeBuffer{0, 0, kTileBufferWidth - 1, kTileBufferHeight - 1};
  const SurfaceView<uint32_t> surface{tile_buffer.data(), kTileBufferWidth};
  rle_blit::blit_rle_sprite(rle_blit::TableLookupPixels<uint32_t>{entries}, sprite, surface, kWholeBuffer, Point{0, 0});
}

}  // namespace orveld

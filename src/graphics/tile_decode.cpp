#include "graphics/tile_decode.h"

#include "graphics/rle_blit_engine.h"

namespace orveld {

namespace {

struct TileEntryCells {
  using Pixel = uint32_t;
  static constexpr int32_t kPayloadBytes = 1;
  const uint32_t* entries;
  void write(uint32_t* dest, const uint8_t* payload, int64_t count) const {
    for (int64_t i = 0; i < count; ++i) dest[i] = entries[payload[i]];
  }
};

}  // namespace

void decode_rle8_to_tile_buffer(RleSprite sprite, const uint32_t* entries, TileBuffer& tile_buffer) {
  constexpr ClipRect kWholeBuffer{0, 0, kTileBufferWidth - 1, kTileBufferHeight - 1};
  rle_blit::blit_rle_sprite(TileEntryCells{entries}, sprite, tile_buffer.data(), kTileBufferWidth,
                            kWholeBuffer, Point{0, 0});
}

}  // namespace orveld

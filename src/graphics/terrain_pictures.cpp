/*
 * Holds the ground's tile table, the tile pack's pointer and size, and the split terrain palettes
 * as globals shared by the loader and the ground layer. Registers them for reset and state
 * digests.
 */
#include "graphics/terrain_pictures.h"

#include "common/state_registry.h"
#include "services/game_memory.h"

namespace orveld {

std::array<ImageRef, kGraphTileCount> graph_tiles{};
const uint8_t* tile_pack = nullptr;
int32_t tile_pack_size = 0;
std::array<SplitColour, kTerrainSplitPaletteCount * 256> terrain_split_palettes{};

bool has_terrain_picture(int32_t number) {
  // A null pack means nothing is loaded, so every number is refused.
  return tile_pack != nullptr && number >= 0 && number < kGraphTileCount &&
         graph_tiles[number].offset != kNoImage;
}

// Nothing is checked here: callers must first pass the number through has_terrain_picture.
RleSprite terrain_picture(int32_t number) { return RleSprite(tile_pack + graph_tiles[number].offset); }

void reset_terrain_pictures() {
  graph_tiles = {};
  tile_pack = nullptr;
  tile_pack_size = 0;
  terrain_split_palettes = {};
}

namespace {

void digest_state(StateDigest& d) {
  d.add(graph_tiles);
  // The pack pointer is digested against pool_base, not as a bare address.
  d.add_address(tile_pack, pool_base);
  d.add_all(tile_pack_size, terrain_split_palettes);
}

const StateEntry kState{"terrain_pictures", reset_terrain_pictures, digest_state};

}  // namespace

}  // namespace orveld

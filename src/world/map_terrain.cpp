/*
 * Defines the current map's terrain and light tables and registers them with the state registry.
 * The registry can zero them through reset_map_terrain and fold them into a state digest.
 */
#include "world/map_terrain.h"

#include "common/state_registry.h"

namespace orveld {

std::array<TerrainTile, kTileCount> terrain_map{};
std::array<uint8_t, kTileCount> tile_light_index{};
std::array<uint8_t, kCellCount> cell_light_flags{};
int32_t fixed_light_map = 0;
int32_t piles_glow = 0;

void reset_map_terrain() {
  terrain_map = {};
  tile_light_index = {};
  cell_light_flags = {};
  fixed_light_map = 0;
  piles_glow = 0;
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(terrain_map, tile_light_index, cell_light_flags, fixed_light_map, piles_glow);
}

// Registers the tables under this name with their reset and digest functions.
const StateEntry kState{"map_terrain", reset_map_terrain, digest_state};

}  // namespace

}  // namespace orveld

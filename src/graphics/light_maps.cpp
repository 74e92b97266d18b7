/*
 * Holds the three parts of the lights file in fixed arrays whose sizes must add up to the file
 * size (4,096 + 2,752 + 19 × 7,296 = 145,472), reads them in order, and registers them for reset
 * and digest.
 */
#include "graphics/light_maps.h"

#include "common/state_registry.h"

namespace orveld {

std::array<uint8_t, 64 * 64> particle_light_map{};
std::array<uint8_t, 43 * 64> pile_glow_map{};
std::array<std::array<uint8_t, kTerrainLightMapBytes>, kTerrainLightMapCount> terrain_light_maps{};

static_assert(sizeof(particle_light_map) + sizeof(pile_glow_map) + sizeof(terrain_light_maps) ==
              kLightsFileSize);

void load_light_maps(platform::FileHandle file) {
  platform::file_read(file, particle_light_map.data(), particle_light_map.size());
  platform::file_read(file, pile_glow_map.data(), pile_glow_map.size());
  // The terrain maps are read in index order, 7,296 bytes each.
  for (auto& map : terrain_light_maps) platform::file_read(file, map.data(), map.size());
}

void reset_light_maps() {
  particle_light_map = {};
  pile_glow_map = {};
  terrain_light_maps = {};
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(particle_light_map, pile_glow_map, terrain_light_maps);
}

const StateEntry kState{"light_maps", reset_light_maps, digest_state};

}  // namespace

}  // namespace orveld

#pragma once
// The light maps of "LIGHTS.RES" (disc directory, 145,472 bytes), read once
// at start-up: the glow around a flame particle, the glow of a pile, and one
// light map per terrain-tile shape, one byte per pixel of the 114 x 64 tile.

#include <array>
#include <cstdint>

#include "platform/files.h"

namespace orveld {

inline constexpr int kTerrainLightMapCount = 19;
inline constexpr int kTerrainLightMapBytes = 64 * 114;
inline constexpr int32_t kLightsFileSize = 145'472;
inline constexpr char kLightsFileName[] = "LIGHTS.RES";

extern std::array<uint8_t, 64 * 64> particle_light_map;
extern std::array<uint8_t, 43 * 64> pile_glow_map;
extern std::array<std::array<uint8_t, kTerrainLightMapBytes>, kTerrainLightMapCount> terrain_light_maps;

/// Reads the three parts in file order from the open file; a short file
/// leaves the rest of them as they were.
void load_light_maps(platform::FileHandle file);

void reset_light_maps();

}  // namespace orveld

#pragma once
// What the current map lays under its characters: the terrain tiles, the
// tiles and cells its own lights reach, and whether it lies underground.

#include <array>
#include <cstdint>

#include "common/byte_io.h"
#include "world/geometry.h"

namespace orveld {

/// One terrain tile: picture numbers + 1 of the ground and the overlay
/// (0 = no picture), as the map file stores them.
struct TerrainTile {
  uint8_t ground;
  uint8_t overlay;
};
static_assert(sizeof(TerrainTile) == 2);

inline void read_record(ByteReader& in, TerrainTile& t) {
  t.ground = in.u8();
  t.overlay = in.u8();
}
inline void write_record(ByteWriter& out, const TerrainTile& t) {
  out.u8(t.ground);
  out.u8(t.overlay);
}

inline constexpr int32_t kTileCount = kTileRows * kTileCols;
inline constexpr int32_t kCellCount = kGridRows * kGridCols;

/// 160 rows x 80 tiles, row-major.
extern std::array<TerrainTile, kTileCount> terrain_map;
/// One byte per tile: 0 unlit, k = terrain light map k - 1.
extern std::array<uint8_t, kTileCount> tile_light_index;
/// One byte per cell: not 0 = characters there are drawn unlit.
extern std::array<uint8_t, kCellCount> cell_light_flags;
/// Nonzero on the maps that lie underground.
extern int32_t fixed_light_map;
/// Nonzero while the piles of the map are drawn glowing (until the next map).
extern int32_t piles_glow;

inline constexpr int32_t kFirstUndergroundMap = 42;
inline constexpr int32_t kLastUndergroundMap = 55;

/// The caves and dungeons: maps 42 to 55.
constexpr bool is_underground_map(int32_t map) {
  return map >= kFirstUndergroundMap && map <= kLastUndergroundMap;
}

inline TerrainTile& terrain_tile(Cell tile) { return terrain_map[tile.row * kTileCols + tile.col]; }

void reset_map_terrain();

}  // namespace orveld

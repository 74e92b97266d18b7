#pragma once
// The two files of a map: "LIGHTS.<n>" (optional: where the map's own
// lights shine) and "ORVELD.<n>" (terrain, cell bytes, decorations and map
// objects), n the map number in decimal.

#include <cstdint>
#include <span>
#include <string>

namespace orveld {

inline constexpr size_t kLightFileTileLightOffset = 0;
inline constexpr size_t kLightFileCellLightOffset = 12'800;
inline constexpr size_t kLightFileSize = 64'000;

inline constexpr size_t kMapFileTerrainOffset = 0;
inline constexpr size_t kMapFileCellsOffset = 25'600;
inline constexpr size_t kMapFileDecorationsOffset = 76'800;
inline constexpr size_t kMapFileMapObjectsOffset = 92'800;
inline constexpr size_t kMapFileSize = 128'800;

std::string light_file_name(int32_t map);
std::string map_file_name(int32_t map);

/// The 16-bit cell a cell byte of the map file stands for: 0xFF is a plain
/// wall; a byte whose low four bits are all set is a wall that keeps the
/// byte's flags; any other keeps its flags with the low four bits as the
/// high bits of an occupant. An occupant that would name a character past
/// the table makes the cell a wall instead.
uint16_t expand_cell_byte(uint8_t b);

/// Reads the two light tables from a light file's bytes. A short file gives
/// what it holds; without a file both tables are cleared.
void apply_light_file(std::span<const uint8_t> bytes);
void clear_map_lights();

/// Reads a map file's terrain, cells, decorations and map objects as they
/// are stored; the cells are expanded into the grid.
void apply_map_file(std::span<const uint8_t> bytes);

/// The largest scroll the terrain allows: from the last row (1 to 159) and
/// the last column (1 to 79) holding a ground picture; row 0 is not looked at.
void compute_scroll_limits();

}  // namespace orveld

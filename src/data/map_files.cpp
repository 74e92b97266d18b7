/*
 * Turns the stored bytes of a map's two files into the world tables. Each table is filled from its
 * fixed offset in the file. The cell bytes are widened to 16-bit cells inside the grid itself.
 * compute_scroll_limits derives the scroll size from the terrain just read, so it must run after
 * apply_map_file.
 */
#include "data/map_files.h"

#include <algorithm>

#include "common/record_tables.h"
#include "world/cell_grid.h"
#include "world/map_terrain.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

constexpr uint8_t kWallByte = 0xFF;
constexpr uint8_t kOccupantNibble = 0x0F;
constexpr int32_t kOccupantShift = 8;

// The cell bytes are read into the second half of the grid and expanded in
// place from the first cell on: cell i is written over bytes 2i and 2i + 1,
// which lie before byte kCellCount + i, the next byte still to be read.
void expand_cells(std::span<const uint8_t> cell_bytes) {
  uint8_t* const grid_bytes = reinterpret_cast<uint8_t*>(&cell_grid[0][0]);
  uint8_t* const upper_half = grid_bytes + kCellCount;
  // A short cell section leaves the rest of the upper half holding its earlier bytes, and those
  // bytes are expanded too.
  std::copy_n(cell_bytes.begin(), std::min<size_t>(cell_bytes.size(), kCellCount), upper_half);
  uint16_t* const cells = &cell_grid[0][0];
  for (int32_t i = 0; i < kCellCount; ++i) cells[i] = expand_cell_byte(upper_half[i]);
}

}  // namespace

std::string light_file_name(int32_t map) { return "LIGHTS." + std::to_string(map); }
std::string map_file_name(int32_t map) { return "ORVELD." + std::to_string(map); }

uint16_t expand_cell_byte(uint8_t b) {
  if (b == kWallByte) return CELL_BLOCKED;
  // The byte's bits move into the high byte of the cell. For example, 0x23 gives 0x2300, whose low
  // nibble 3 forms the occupant's high bits.
  const auto flags = static_cast<uint16_t>(b << kOccupantShift);
  const int32_t occupant = flags & CELL_OCCUPANT_MASK;
  // A full low nibble, or an occupant number above kCharacterCount, keeps the other flags but
  // blocks the cell.
  if ((b & kOccupantNibble) == kOccupantNibble || occupant > kCharacterCount)
    return static_cast<uint16_t>((flags & CELL_NON_OCCUPANT_MASK) | CELL_BLOCKED);
  return flags;
}

void apply_light_file(std::span<const uint8_t> bytes) {
  read_table_prefix(bytes_from(bytes, kLightFileTileLightOffset), tile_light_index);
  read_table_prefix(bytes_from(bytes, kLightFileCellLightOffset), cell_light_flags);
}

void clear_map_lights() {
  tile_light_index.fill(0);
  cell_light_flags.fill(0);
}

void apply_map_file(std::span<const uint8_t> bytes) {
  read_table_prefix(bytes_from(bytes, kMapFileTerrainOffset), terrain_map);
  expand_cells(bytes_from(bytes, kMapFileCellsOffset));
  read_table_prefix(bytes_from(bytes, kMapFileDecorationsOffset), decorations);
  read_table_prefix(bytes_from(bytes, kMapFileMapObjectsOffset), map_objects);
}

void compute_scroll_limits() {
  int32_t last_row = 0;
  // Searches from the bottom row up and stops at the first row with any ground picture. Row 0 is
  // never tested, so a map with no ground below it gives 0.
  for (int32_t r = kTileRows - 1; r >= 1 && last_row == 0; --r)
    for (int32_t c = 0; c < kTileCols; ++c)
      if (terrain_tile({r, c}).ground != 0) {
        last_row = r;
        break;
      }
  int32_t last_col = 0;
  for (int32_t c = kTileCols - 1; c >= 1 && last_col == 0; --c)
    for (int32_t r = 0; r < kTileRows; ++r)
      if (terrain_tile({r, c}).ground != 0) {
        last_col = c;
        break;
      }
  map_height_px = kTileHalfHeight * last_row;
  // A last column c gives c - 1 tile widths; for example, column 10 gives 9 * kTileWidth. No
  // column found gives 0.
  map_width_px = last_col == 0 ? 0 : kTileWidth * (last_col - 1);
}

}  // namespace orveld

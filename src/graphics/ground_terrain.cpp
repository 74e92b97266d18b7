#include "economy/economy_tables.h"
#include "graphics/ambient_light.h"
#include "graphics/ground_passes.h"
#include "graphics/light_maps.h"
#include "graphics/lit_terrain.h"
#include "graphics/lit_palette.h"
#include "graphics/palette_bank.h"
#include "graphics/rle_blitters.h"
#include "graphics/terrain_pictures.h"
#include "graphics/world_view.h"
#include "services/options.h"
#include "world/geometry.h"
#include "world/map_terrain.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

// A stored picture number + 1; 0, or a number past the tile table, draws nothing.
void draw_tile_picture(uint16_t* frame, int32_t stored, Point at) {
  const int32_t number = stored - 1;
  if (!has_terrain_picture(number)) return;
  draw_rle8_sprite(frame, terrain_picture(number), get_lit_palette(graph_tiles[number].palette), at);
}

void draw_plain_tile(uint16_t* frame, const TerrainTile& tile, Point at) {
  draw_tile_picture(frame, tile.ground, at);
  draw_tile_picture(frame, tile.overlay, at);
}

// One picture of a lit tile: its sprite and the channel split of its palette.
struct LitPicture {
  const uint8_t* sprite = nullptr;  // null: the tile has no such picture
  const SplitColour* split = nullptr;
};

// Only the palettes 11 to 18 are split for the night light; a picture drawn
// in any other cannot be lit (null).
const SplitColour* split_palette_of(int32_t palette_offset) {
  if (!is_palette_offset(palette_offset)) return nullptr;
  const int32_t slot = palette_offset / kPaletteBytes - kTerrainSplitFirstPalette;
  if (slot < 0 || slot >= kTerrainSplitPaletteCount) return nullptr;
  return &terrain_split_palettes[static_cast<size_t>(slot) * kPaletteColours];
}

// False when the picture is there but its palette has no split.
bool lit_picture_of(int32_t stored, LitPicture& out) {
  const int32_t number = stored - 1;
  out = {};
  if (!has_terrain_picture(number)) return true;
  out.split = split_palette_of(graph_tiles[number].palette);
  if (out.split == nullptr) return false;
  out.sprite = tile_pack + graph_tiles[number].offset;
  return true;
}

// A tile with a light of its own, drawn in one go with its light map. A light
// index past the light maps, or a picture whose palette cannot be lit, leaves
// the tile to the plain drawing rather than lighting it wrongly.
bool draw_lit_tile(uint16_t* frame, const TerrainTile& tile, int32_t light_index, Point at) {
  const int32_t map = light_index - 1;
  if (map < 0 || map >= kTerrainLightMapCount) return false;
  LitPicture ground, overlay;
  if (!lit_picture_of(tile.ground, ground) || !lit_picture_of(tile.overlay, overlay)) return false;
  draw_lit_terrain_tile(frame, ground.sprite, ground.split, overlay.sprite, overlay.split,
                        terrain_light_maps[map].data(), at);
  return true;
}

// The terrain of a village whose group is attacking flickers twice as strongly.
bool village_under_attack() {
  if (current_village < 0 || current_village >= kVillageCount) return false;
  const int32_t group = villages[current_village].group;
  return group < kGroupCount && groups[group].mode == GROUP_ATTACKING;
}

void prepare_night_terrain_light() {
  if (village_under_attack())
    build_terrain_light_tables(flicker_high, flicker_mid);
  else
    build_terrain_light_tables(flicker_high / 2, flicker_mid / 2);
}

}  // namespace

// Tiles are laid in rows 32 pixels apart and columns 116 apart, odd rows
// shifted half a tile right, so that the 114 x 64 pictures interlock. The
// visible window may reach past the map's last row or column: nothing lies there.
void draw_terrain(uint16_t* frame) {
  const bool night_lights = is_night != 0 && option_night_lights != 0;
  if (night_lights) prepare_night_terrain_light();
  for (int32_t row = first_tile_row; row < first_tile_row + visible_tile_rows; ++row) {
    if (row < 0 || row >= kTileRows) continue;
    const int32_t shift = (row % 2) * kTileHalfWidth;
    for (int32_t col = first_tile_col; col < first_tile_col + visible_tile_cols; ++col) {
      if (col < 0 || col >= kTileCols) continue;
      const int32_t index = row * kTileCols + col;
      const TerrainTile& tile = terrain_map[index];
      const Point at{view_origin_x + kTileWidth * col + shift, view_origin_y + kTileHalfHeight * row};
      const int32_t light = tile_light_index[index];
      if (night_lights && light != 0 && draw_lit_tile(frame, tile, light, at)) continue;
      draw_plain_tile(frame, tile, at);
    }
  }
}

}  // namespace orveld

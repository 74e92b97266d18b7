#include "graphics/ground_layer.h"

#include "graphics/lit_palette.h"
#include "graphics/rle_blitters.h"
#include "graphics/terrain_pictures.h"
#include "graphics/world_view.h"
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

// Tiles are laid in rows 32 pixels apart and columns 116 apart, odd rows
// shifted half a tile right, so that the 114 x 64 pictures interlock. The
// visible window may reach past the map's last row or column: nothing lies there.
// TODO(orveld): at night with the night lights on, tiles with a light index are lit.
void draw_terrain(uint16_t* frame) {
  for (int32_t row = first_tile_row; row < first_tile_row + visible_tile_rows; ++row) {
    if (row < 0 || row >= kTileRows) continue;
    const int32_t shift = (row % 2) * kTileHalfWidth;
    for (int32_t col = first_tile_col; col < first_tile_col + visible_tile_cols; ++col) {
      if (col < 0 || col >= kTileCols) continue;
      const TerrainTile& tile = terrain_map[row * kTileCols + col];
      const Point at{view_origin_x + kTileWidth * col + shift, view_origin_y + kTileHalfHeight * row};
      draw_tile_picture(frame, tile.ground, at);
      draw_tile_picture(frame, tile.overlay, at);
    }
  }
}

// Decorations are few and flat: they are not culled, the clip discards what
// lies outside the play area.
void draw_decorations(uint16_t* frame) {
  for (int32_t i = 0; i < decoration_count && i < kDecorationCapacity; ++i) {
    const DecorationRecord& d = decorations[i];
    if (!has_terrain_picture(d.sprite)) continue;
    draw_rle8_sprite(frame, terrain_picture(d.sprite), get_lit_palette(d.palette),
                     {view_origin_x + d.pixel_x, view_origin_y + d.pixel_y});
  }
}

}  // namespace

// TODO(orveld): the dead in depth order, the selection markers and the piles.
void draw_ground_layer(uint16_t* frame) {
  draw_terrain(frame);
  draw_decorations(frame);
}

}  // namespace orveld

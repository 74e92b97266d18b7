/*
 * Covers a rectangle with 100-pixel backdrop tiles from its top-left, each clipped to it;
 * draw_tiled_backdrop does so only while panels hide the world.
 */
#include "interface/tiled_backdrop.h"

#include "data/screen_pictures.h"
#include "graphics/draw_queues.h"
#include "interface/panel_buttons.h"

namespace orveld {

void queue_backdrop_tiles(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  constexpr int32_t kTile = 100;
  const InterfaceImage tile = interface_image(IMAGE_BACKDROP_TILE);
  // The span is inclusive: from left 0, right 199 gives 2 tiles and right 200 gives 3, the last
  // clipped to one column.
  const int32_t columns = (right - left + kTile) / kTile;
  const int32_t rows = (bottom - top + kTile) / kTile;
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      queue_sprite_command(tile.sprite, tile.palette, {left + kTile * c, top + kTile * r},
                           {left, top, right, bottom});
    }
  }
}

void draw_tiled_backdrop(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (panel_hides_world == 0) return;
  queue_backdrop_tiles(left, top, right, bottom);
}

}  // namespace orveld

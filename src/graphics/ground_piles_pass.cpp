#include "economy/economy_tables.h"
#include "economy/ground_piles.h"
#include "graphics/ground_passes.h"
#include "graphics/interface_images.h"
#include "graphics/light_maps.h"
#include "graphics/light_glow.h"
#include "graphics/rle_blitters.h"
#include "graphics/world_palette.h"
#include "graphics/world_view.h"
#include "world/cell_grid.h"
#include "world/map_terrain.h"
#include "world/view.h"

namespace orveld {

namespace {

// The glow is 64 x 43 pixels, centred on the pile's picture.
constexpr int32_t kGlowWidth = 64;
constexpr int32_t kGlowHeight = 43;

void draw_pile(uint16_t* frame, const GroundPileRecord& pile) {
  const int32_t slot = pile.picture;
  const InterfaceImage image = interface_image(slot);
  if (image.palette == nullptr) return;  // the slot holds no 8-bit picture
  const RleSprite sprite(image.sprite);
  const Point at{view_origin_x + pile.draw_x, view_origin_y + pile.draw_y};
  if (piles_glow != 0) {
    apply_light_map(frame, pile_glow_map.data(),
                    {at.x - kGlowWidth / 2 + sprite.width() / 2, at.y - kGlowHeight / 2 + sprite.height() / 2},
                    kGlowWidth, kGlowHeight);
  }
  // A glowing pile shows its own colours; otherwise it takes the frame's light.
  draw_rle8_sprite(frame, sprite, world_palette(interface_images[slot].palette, piles_glow != 0), at);
}

}  // namespace

// Only the cells of the visible window are looked at; near the map's last
// row or column the window reaches past the grid, where nothing lies.
void draw_ground_piles(uint16_t* frame) {
  if (pile_count == 0) return;
  for (int32_t row = first_cell_row; row < first_cell_row + 2 * visible_tile_rows; ++row) {
    for (int32_t col = first_cell_col; col < first_cell_col + 2 * visible_tile_cols; ++col) {
      if (!is_cell_on_grid({row, col}) || !(cell_grid[row][col] & CELL_PILE)) continue;
      const GroundPileRecord* pile = find_pile_at(row, col);
      if (pile == nullptr || pile->gold < 0) continue;  // buried gold stays hidden
      draw_pile(frame, *pile);
    }
  }
}

}  // namespace orveld

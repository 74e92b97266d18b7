#include "graphics/ground_passes.h"
#include "graphics/lit_palette.h"
#include "graphics/rle_blitters.h"
#include "graphics/terrain_pictures.h"
#include "graphics/world_view.h"
#include "world/world_tables.h"

namespace orveld {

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

}  // namespace orveld

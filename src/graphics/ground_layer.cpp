/*
 * Draws the flat passes in a fixed order, each later pass painting over the earlier ones.
 */
#include "graphics/ground_layer.h"

#include "graphics/ground_passes.h"

namespace orveld {

void draw_ground_layer(uint16_t* frame) {
  draw_terrain(frame);
  draw_decorations(frame);
  draw_dead_characters(frame);
  draw_selection_markers(frame);
  draw_ground_piles(frame);
}

}  // namespace orveld

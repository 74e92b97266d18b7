/*
 * Draws one standing map object: it resolves the object's current frame, blits the sprite through
 * the world palette, records a hover hit, and then draws the flames.
 */
#include "graphics/map_object_drawing.h"

#include "graphics/map_object_flames.h"
#include "world/map_object_frame.h"
#include "graphics/object_hover.h"
#include "graphics/rle_blitters.h"
#include "graphics/world_palette.h"
#include "world/map_object_record.h"

namespace orveld {

void draw_map_object(uint16_t* frame, MapObjectRecord& object, Point at) {
  const std::optional<MapObjectFrame> shown = map_object_frame(object);
  if (!shown) return;
  if (shown->sprite) {
    draw_rle8_sprite(frame, *shown->sprite, world_palette(object.palette, shown->parts >= 2), at);
    note_hovered_object(object, *shown->sprite, at.x, at.y);
  }
  // Flames are drawn even when the frame has no sprite, and after it, so they lie on top of the
  // sprite.
  draw_map_object_flames(frame, object, *shown->type, shown->parts);
}

}  // namespace orveld

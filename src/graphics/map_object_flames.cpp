/*
 * Draws and advances the flame parts of a map object. For each of the first parts, it blits that
 * part's current flame picture at the type's offset and then steps the frame stored in the object.
 */
#include "graphics/map_object_flames.h"

#include "graphics/flame_frame.h"
#include "graphics/flame_pictures.h"
#include "graphics/rle_blitters.h"
#include "graphics/world_view.h"
#include "services/options.h"
#include "world/object_type.h"

namespace orveld {

void draw_map_object_flames(uint16_t* frame, MapObjectRecord& object, const ObjectType& type, int32_t parts) {
  // Parts beyond kMaxFlameParts are ignored, whatever count the frame reports.
  for (int32_t i = 0; i < parts && i < kMaxFlameParts; ++i) {
    const ObjectFlamePart part = type.part_list[i];
    const uint8_t f = object.part_frames[i];
    // A frame past the flame pictures (bad map data) is not drawn; it wraps below.
    if (f < kFlameSpriteCount && flame_sprites[f] != nullptr) {
      const RleSprite flame(flame_sprites[f]);
      // The offset is taken from the object's pixel position, not from the sprite placement. For
      // example, origin 100, pixel_x 40 and dx -8 give x 132.
      const Point at{view_origin_x + object.pixel_x + part.dx, view_origin_y + object.pixel_y + part.dy};
      if (option_additive_flames)
        draw_additive_sprite(frame, flame, at);
      else
        draw_rle16_sprite(frame, flame, at);
    }
    object.part_frames[i] = next_flame_frame(f, part.flame_range);
  }
}

}  // namespace orveld

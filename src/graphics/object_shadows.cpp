/*
 * Gathers the shadow spans of the object layer before any figure is drawn. Characters of groups on
 * the current map add their body frame's shadow at the frame's shadow offsets, and non-creatures
 * also add their equipment's shadows. Map objects add their frame's shadow. Records whose graphics
 * are still pending add nothing.
 */
#include "graphics/object_shadows.h"

#include "graphics/character_body.h"
#include "graphics/character_figures.h"
#include "world/map_object_frame.h"
#include "graphics/shadow_spans.h"
#include "graphics/world_view.h"
#include "world/party_members.h"
#include "world/sprite_sets.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

void add_character_shadows() {
  for (int32_t group = 0; group < kGroupCount; ++group) {
    if (!group_on_current_map(group)) continue;
    const CharacterRange members = group_members(group);
    for (int32_t i = members.first; i < members.end; ++i) {
      const CharacterRecord& c = characters[i];
      // Unlike the sorting pass, this loop does not skip dead characters, so a corpse still casts
      // a shadow.
      if (c.flags & GRAPHICS_PENDING) continue;
      const std::optional<BodyFrame> body = character_body_frame(c);
      if (body && body->shadow)
        add_shadow_spans(*body->shadow, {view_origin_x + c.pixel_x + body->placement.shadow_dx,
                                         view_origin_y + c.pixel_y + body->placement.shadow_dy});
      // Equipment shadows are added even when the body frame has no shadow; they are looked up by
      // the table index i.
      if (!is_creature(c)) add_equipment_shadow_spans(i);
    }
  }
}

// An object with several flames casts none: its light outshines it.
void add_map_object_shadows() {
  for (int32_t i = 0; i < map_object_count && i < kMapObjectCapacity; ++i) {
    MapObjectRecord& object = map_objects[i];
    // This runs here as well as in the sorting pass, once per walk over the objects.
    count_arrived_map_object(object);
    if (object.flags & OBJECT_GRAPHICS_PENDING) continue;
    const std::optional<MapObjectFrame> shown = map_object_frame(object);
    // The two-part limit matches the test that draws such objects with their palette's own
    // colours.
    if (!shown || !shown->shadow || shown->parts >= 2) continue;
    add_shadow_spans(*shown->shadow, {view_origin_x + object.pixel_x + shown->placement.shadow_dx,
                                      view_origin_y + object.pixel_y + shown->placement.shadow_dy});
  }
}

}  // namespace

void add_object_layer_shadows() {
  add_character_shadows();
  add_map_object_shadows();
}

}  // namespace orveld

/*
 * Draws the object layer in a fixed order. First the depth list and shadow spans are emptied. When
 * the option is on, shadows are gathered and darkened into the frame. Then every figure is sorted
 * into the depth list and each entry is drawn from it. Since shadows are darkened before any
 * figure is drawn, figures cover them.
 */
#include "graphics/object_layer.h"

#include "graphics/character_figures.h"
#include "graphics/depth_list.h"
#include "graphics/map_object_drawing.h"
#include "graphics/missile_drawing.h"
#include "graphics/object_depth_sort.h"
#include "graphics/object_hover.h"
#include "graphics/object_shadows.h"
#include "graphics/shadow_spans.h"
#include "services/options.h"
#include "world/missile_record.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

// Dispatches on the kind tag stored at insertion. Each cast relies on sort_object_layer storing
// that record type under that tag.
void draw_depth_entry(uint16_t* frame, const DepthEntry& entry) {
  const Point at{entry.x, entry.y};
  switch (entry.kind) {
    case DEPTH_MISSILE:
      draw_missile(frame, *static_cast<const MissileRecord*>(entry.object), at);
      break;
    case DEPTH_MAP_OBJECT:
      draw_map_object(frame, *static_cast<MapObjectRecord*>(entry.object), at);
      break;
    case DEPTH_CHARACTER: {
      auto& c = *static_cast<CharacterRecord*>(entry.object);
      // A null body pointer skips the hover test for this character.
      const uint8_t* body = draw_character_figure(frame, character_index(c), at);
      // Only the body is tested: equipment never makes a character hovered.
      if (body != nullptr) note_hovered_character(c, RleSprite(body), at.x, at.y);
      break;
    }
    // An entry of any other kind draws nothing.
    default:
      break;
  }
}

}  // namespace

// The depth list must be cleared before sorting, or entries from the previous frame would be drawn
// again.
void draw_object_layer(uint16_t* frame) {
  clear_depth_list();
  reset_shadow_spans();
  if (option_shadows) {
    add_object_layer_shadows();
    darken_shadow_spans(frame);
  }
  sort_object_layer();
  // Later hits overwrite earlier ones, so the front-most sprite under the cursor wins.
  for_each_depth_entry(view_top, [frame](const DepthEntry& entry) { draw_depth_entry(frame, entry); });
}

}  // namespace orveld

#include "graphics/ground_passes.h"
#include "graphics/interface_images.h"
#include "graphics/palette_bank.h"
#include "graphics/rle_blitters.h"
#include "graphics/world_view.h"
#include "world/selection.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

// The marker's colour tells the character's health at a glance.
int32_t marker_image_for(int32_t hit_points) {
  if (hit_points <= 400) return IMAGE_SELECTION_MARKER_LOW;
  if (hit_points <= 800) return IMAGE_SELECTION_MARKER_MID;
  return IMAGE_SELECTION_MARKER_HIGH;
}

// The marker's top-left corner lies this far up and left of the cell centre.
constexpr Point kMarkerCentre{29, 16};

}  // namespace

// A step takes the walker from one cell centre to the next over its frames;
// the marker keeps under its feet: 5 pixels a frame sideways, 2.5 up or
// down, and half of each along the diagonals.
Point selection_marker_step(const CharacterRecord& c) {
  if (c.action != ACTION_WALK && c.action != ACTION_WALK_UNARMED) return {};
  const int32_t f = c.frame;
  const int32_t along = 2 * f + f / 2;  // a diagonal's x, or north and south
  const int32_t across = f + f / 2;     // a diagonal's y
  switch (c.facing) {
    case 0: return {-5 * f, 0};
    case 1: return {-along, -across};
    case 2: return {0, -along};
    case 3: return {along, -across};
    case 4: return {5 * f, 0};
    case 5: return {along, across};
    case 6: return {0, along};
    case 7: return {-along, across};
    default: return {};
  }
}

void draw_selection_markers(uint16_t* frame) {
  const int32_t count = selection_length();
  for (int32_t i = 0; i < count; ++i) {
    const CharacterRecord& c = characters[selection[i]];
    const Point step = selection_marker_step(c);
    const InterfaceImage marker = interface_image(marker_image_for(c.hit_points));
    if (marker.palette == nullptr) continue;  // the slot holds no 8-bit picture
    draw_rle8_sprite(frame, RleSprite(marker.sprite), palette_at_offset(0),
                     {view_origin_x + c.pixel_x - kMarkerCentre.x + step.x,
                      view_origin_y + c.pixel_y - kMarkerCentre.y + step.y});
  }
}

}  // namespace orveld

/*
 * Places, culls and draws missiles for the object layer. The screen position sums the view origin,
 * the missile position and the draw offsets as floats and truncates once. The cull tests that
 * point with a fixed square box. Drawing lays an incendiary arrow's glow into the frame before
 * blitting its picture, which switches between two neighbouring image slots.
 */
#include "graphics/missile_drawing.h"

#include "common/saturate.h"
#include "economy/item_kinds.h"
#include "graphics/draw_queues.h"
#include "graphics/interface_images.h"
#include "graphics/light_maps.h"
#include "graphics/light_glow.h"
#include "graphics/palette_bank.h"
#include "graphics/rle_blitters.h"
#include "graphics/world_view.h"
#include "world/missile_record.h"
#include "world/view.h"
#include "world/world_step.h"

namespace orveld {

namespace {

// Side of the square light map laid around an incendiary arrow; its corner sits half of this (32)
// up and left of the arrow.
constexpr int32_t kParticleLightSize = 64;

}  // namespace

Point missile_screen_position(const MissileRecord& m) {
  // Summing before truncating keeps the fractions together. For example, origin 10, x 5.7 and dx 2
  // give 17.7, drawn at 17.
  return {truncate_to_int(static_cast<float>(view_origin_x) + m.x + static_cast<float>(m.draw_dx)),
          truncate_to_int(static_cast<float>(view_origin_y) + m.y + static_cast<float>(m.draw_dy))};
}

bool missile_outside_play_area(Point at) {
  // A missile is dropped only when its 64-pixel box lies wholly past an edge; one partly inside is
  // kept and cut by the blitter's clip.
  return at.x > view_right || at.x + kMissileCullSize < view_left || at.y > view_bottom ||
         at.y + kMissileCullSize < view_top;
}

void draw_missile(uint16_t* frame, const MissileRecord& m, Point at) {
  if (m.bane == kIncendiaryBane) {
    // The glow lies centred on the arrow's own point, without the picture's offsets.
    const Point glow{
        truncate_to_int(static_cast<float>(view_origin_x) + m.x - static_cast<float>(kParticleLightSize / 2)),
        truncate_to_int(static_cast<float>(view_origin_y) + m.y - static_cast<float>(kParticleLightSize / 2))};
    apply_light_map(frame, particle_light_map.data(), glow, kParticleLightSize, kParticleLightSize);
  }
  // The low bit of the step counter picks either picture or picture + 1, so the image changes
  // every world step.
  const InterfaceImage image = interface_image(m.picture + (world_step_counter & 1));
  // A slot that holds a 16-bit picture cannot be drawn through a palette.
  if (image.palette == DRAW_RLE16) return;
  // 8-bit missile pictures always use the first palette of the bank.
  draw_rle8_sprite(frame, RleSprite(image.sprite), palette_at_offset(0), at);
}

}  // namespace orveld

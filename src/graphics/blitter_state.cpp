#include "graphics/blitter_state.h"

#include "graphics/blend_tables.h"
#include "graphics/palette_bank.h"

namespace orveld {

ClipRect clip_rect;
int32_t surface_pitch = 0;

void set_clip_rect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  clip_rect = {left, top, right, bottom};
}

void set_surface_pitch(int32_t pixels_per_row) { surface_pitch = pixels_per_row; }

void reset_sprite_core_state() {
  clip_rect = {};
  surface_pitch = 0;
  reset_blend_tables();
  reset_palette_bank();
}

}  // namespace orveld

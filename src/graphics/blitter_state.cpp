/*
 * Keeps the clip rectangle and surface pitch that every blitter reads, with setters and a reset; a
 * registry entry lets the state registry reset both and fold them into its digest.
 */
#include "graphics/blitter_state.h"

#include "common/state_registry.h"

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
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(clip_rect, surface_pitch);
}

const StateEntry kState{"blitter_state", reset_sprite_core_state, digest_state};

}  // namespace

}  // namespace orveld

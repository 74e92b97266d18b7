#pragma once
// The state every blitter shares: one inclusive clip rectangle and one
// surface pitch. Callers set both just before they draw; the pitch is the
// screen width (or the width of a scratch image), never a surface's own
// reported pitch.

#include <cstdint>

#include "graphics/screen_geometry.h"

namespace orveld {

/// Nothing is written outside this rectangle (all edges inclusive).
extern ClipRect clip_rect;
/// Pixels per row of the drawing surface (rows lie twice this many bytes apart).
extern int32_t surface_pitch;

/// Sets the shared clip rectangle (inclusive edges).
void set_clip_rect(int32_t left, int32_t top, int32_t right, int32_t bottom);
/// Sets the shared surface pitch, in pixels per row.
void set_surface_pitch(int32_t pixels_per_row);

/// Clears the clip rectangle and pitch.
void reset_sprite_core_state();

}  // namespace orveld

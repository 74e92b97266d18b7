#pragma once
// An arrow in flight as the object layer draws it: the glow of an
// incendiary arrow, then its picture, which alternates on even and odd
// world steps.

#include <cstdint>

#include "graphics/screen_geometry.h"

namespace orveld {

struct MissileRecord;

/// Missile pictures are taken as 64 x 64 when culled.
inline constexpr int32_t kMissileCullSize = 64;

/// Where the missile's picture is drawn: its position plus its draw offsets,
/// summed in floating point and truncated.
Point missile_screen_position(const MissileRecord& m);

/// Whether a missile drawn at `at` lies wholly outside the play area.
bool missile_outside_play_area(Point at);

/// Draws the missile's picture at `at`, after the glow of an incendiary one.
void draw_missile(uint16_t* frame, const MissileRecord& m, Point at);

}  // namespace orveld

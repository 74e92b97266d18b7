#pragma once
// The three run-length sprite blitters. Each draws a validated sprite with
// its top-left corner at a screen position onto the frame (the first pixel
// of a 16-bit surface whose rows lie surface_pitch pixels apart), writing
// only inside clip_rect.

#include <cstdint>

#include "common/rle_sprite.h"
#include "graphics/screen_geometry.h"

namespace orveld {

/// Paletted blit: each payload byte selects palette[byte] (index 0 is an
/// ordinary colour; only transparent runs are transparent).
void draw_rle8_sprite(uint16_t* frame, RleSprite sprite, const uint16_t* palette, Point at);

/// Direct-colour blit: each 16-bit payload is written unchanged.
void draw_rle16_sprite(uint16_t* frame, RleSprite sprite, Point at);

/// Additive blit of a premultiplied sprite: per channel source + destination x w / 32,
/// w = 32 - the source's brightness (through the blend tables).
void draw_additive_sprite(uint16_t* frame, RleSprite sprite, Point at);

}  // namespace orveld

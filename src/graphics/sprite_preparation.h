#pragma once
// In-place preparation of 16-bit sprites right after they are read: files
// hold 5-5-5 colours, memory holds the display's format, and the additive
// blit wants its colours premultiplied. Only literal pixels change; a
// sprite must have been accepted by the validator first.

#include <cstdint>

#include "graphics/pixel_format.h"

namespace orveld {

/// Converts the literal pixels of an RLE16 sprite from 5-5-5 to 5-6-5;
/// returns the pointer just past the sprite (to walk a block of sprites).
uint8_t* convert_rle16_sprite_to_565(uint8_t* sprite);

/// Turns the literal pixels of an RLE16 sprite, still 5-5-5, into premultiplied
/// colours of the display's format; returns the pointer just past the sprite.
/// A sprite can be prepared only once.
uint8_t* prepare_additive_sprite(uint8_t* sprite, PixelFormat display_format);

}  // namespace orveld

#include "graphics/sprite_preparation.h"

#include <cstring>

#include "common/rle_sprite.h"

namespace orveld {

namespace {

/// Replaces every literal pixel c of an RLE16 sprite by recolour(c), walking
/// each row by its length; returns the pointer just past the sprite.
template <typename Recolour>
uint8_t* recolour_rle16_sprite(uint8_t* sprite, Recolour recolour) {
  const RleSprite view(sprite);
  uint8_t* row = sprite + kRleHeaderBytes + 2 * static_cast<size_t>(view.height());
  for (int32_t r = 0; r < view.height(); ++r) {
    uint8_t* const terminator = row + view.row_length(r) - 1;
    uint8_t* p = row;
    while (p < terminator) {
      const uint8_t control = *p++;
      if (control & kRleTransparentFlag) continue;
      for (int32_t i = 0; i < control; ++i, p += 2) {
        const uint16_t c = recolour(load_u16(p));
        std::memcpy(p, &c, 2);
      }
    }
    row = terminator + 1;
  }
  return row;
}

}  // namespace

uint8_t* convert_rle16_sprite_to_565(uint8_t* sprite) {
  return recolour_rle16_sprite(sprite, convert_colour_555_to_565);
}

uint8_t* prepare_additive_sprite(uint8_t* sprite, PixelFormat display_format) {
  return recolour_rle16_sprite(sprite, [display_format](uint16_t c) {
    if (display_format == PIXEL_FORMAT_565) c = convert_colour_555_to_565(c);
    return premultiply_colour(c, display_format).colour;
  });
}

}  // namespace orveld

#pragma once
// The two 16-bit pixel formats and the one conversion between them.
//
// 5-5-5: bits 10..14 red, 5..9 green, 0..4 blue, bit 15 unused; every file
// holds this format. 5-6-5: bits 11..15 red, 5..10 green, 0..4 blue; the
// screen uses it when the display reports a colour depth of 16.

#include <cstddef>
#include <cstdint>

namespace orveld {

/// A 16-bit pixel format, numbered by the display's colour depth.
enum PixelFormat : int32_t {
  PIXEL_FORMAT_555 = 15,
  PIXEL_FORMAT_565 = 16,
};

/// The format of a display whose colour depth is colour_depth (16 is 5-6-5, anything else 5-5-5).
constexpr PixelFormat pixel_format_of_colour_depth(int32_t colour_depth) {
  return colour_depth == 16 ? PIXEL_FORMAT_565 : PIXEL_FORMAT_555;
}

/// One 5-5-5 colour in 5-6-5: red and green move up a bit, green gains a zero
/// low bit, blue stays, bit 15 is dropped (0x7FFF -> 0xFFDF).
constexpr uint16_t convert_colour_555_to_565(uint16_t c) {
  return static_cast<uint16_t>(((c << 1) & 0xFFC0) | (c & 0x1F));
}

/// Converts count colours in place; returns the pointer just past the last one.
uint16_t* convert_pixels_555_to_565(uint16_t* pixels, size_t count);

/// A colour of the display's format scaled by its own brightness, as the
/// additive blit wants it.
struct PremultipliedColour {
  uint16_t colour = 0;     // each field times brightness / 32, truncated
  int32_t brightness = 0;  // (2 x red8 + green8 + blue8) >> 5, 0..31
};

/// Premultiplies colour c, already in the display's format.
constexpr PremultipliedColour premultiply_colour(uint16_t c, PixelFormat format) {
  const bool wide_green = format == PIXEL_FORMAT_565;
  const uint32_t red_mask = wide_green ? 0xF800 : 0x7C00;
  const uint32_t green_mask = wide_green ? 0x07E0 : 0x03E0;
  const uint32_t blue_mask = 0x1F;
  // The fields widened to 8 bits: red and green by their shift, blue by 3.
  const uint32_t red8 = (c & red_mask) >> (wide_green ? 8 : 7);
  const uint32_t green8 = (c & green_mask) >> (wide_green ? 3 : 2);
  const uint32_t blue8 = (c & blue_mask) << 3;
  const uint32_t k = (2 * red8 + green8 + blue8) >> 5;
  const uint32_t scaled = ((((c & red_mask) * k) >> 5) & red_mask) |
                          ((((c & green_mask) * k) >> 5) & green_mask) |
                          ((((c & blue_mask) * k) >> 5) & blue_mask);
  return {static_cast<uint16_t>(scaled), static_cast<int32_t>(k)};
}

}  // namespace orveld

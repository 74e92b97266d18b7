#pragma once
// The three tables of the additive blit, built once at start-up for the
// display's pixel format. With them a flame pixel p over a frame pixel d
// becomes p + d x w / 32 per channel (w = 32 - brightness of the flame's
// colour) at the cost of three table reads and two additions.

#include <array>
#include <cstdint>

#include "graphics/pixel_format.h"

namespace orveld {

/// 64 - 2k by premultiplied colour, k the brightness it was made from; 0 where no colour leads.
extern std::array<uint8_t, 65536> blend_weight_table;
/// Scaled red and green of a destination: index (d & ~blue) + w, w = 0..31.
extern std::array<uint16_t, 65536> blend_red_green_table;
/// Scaled blue of a destination: index (d & 0x1F) x 32 + w.
extern std::array<uint16_t, 1024> blend_blue_table;

/// Fills the three tables for the display's pixel format.
void build_blend_tables(PixelFormat format);

/// Zeroes the tables, as at program start.
void reset_blend_tables();

/// One additive pixel: premultiplied source p over destination d (16-bit sum).
inline uint16_t blend_additive_pixel(uint16_t p, uint16_t d) {
  const uint32_t w = blend_weight_table[p] >> 1;
  return static_cast<uint16_t>(p + blend_red_green_table[(d & 0xFFE0u) + w] +
                               blend_blue_table[((d & 0x1Fu) << 5) + w]);
}

}  // namespace orveld

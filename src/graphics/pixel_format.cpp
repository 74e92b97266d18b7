/*
 * Converts a run of 5-5-5 colours to 5-6-5 in place, one colour at a time.
 */
#include "graphics/pixel_format.h"

namespace orveld {

uint16_t* convert_pixels_555_to_565(uint16_t* pixels, size_t count) {
  for (size_t i = 0; i < count; ++i) pixels[i] = convert_colour_555_to_565(pixels[i]);
  return pixels + count;
}

}  // namespace orveld

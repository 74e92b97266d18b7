/*
 * Provides the empty sprite: a static four-byte header of zeros, so width and height are 0.
 */
#include "graphics/rle_sprite.h"

namespace orveld {

RleSprite empty_rle_sprite() {
  static constexpr uint8_t kEmpty[kRleHeaderBytes] = {0, 0, 0, 0};
  return RleSprite(kEmpty);
}

}  // namespace orveld

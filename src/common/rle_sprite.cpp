/*
 * Holds the four zero header bytes behind the shared empty sprite.
 */
#include "common/rle_sprite.h"

namespace orveld {

const uint8_t kEmptyRleSpriteBytes[kRleHeaderBytes] = {0, 0, 0, 0};

RleSprite empty_rle_sprite() { return RleSprite(kEmptyRleSpriteBytes); }

}  // namespace orveld

/*
 * Returns the sprite at an offset in a set's data only when its whole header lies within the data;
 * the bound is checked by subtraction so it cannot overflow.
 */
#include "graphics/set_sprites.h"

namespace orveld {

std::optional<RleSprite> sprite_in_set_data(std::span<const uint8_t> data, int32_t offset) {
  if (offset < 0 || data.size() < kRleHeaderBytes || static_cast<size_t>(offset) > data.size() - kRleHeaderBytes)
    return std::nullopt;
  return RleSprite(data.data() + offset);
}

}  // namespace orveld

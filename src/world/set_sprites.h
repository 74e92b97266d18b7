#pragma once
// A picture named by its offset into a set's sprite data. The offsets come
// from the resource files, so each is tested against the data before use.

#include <cstdint>
#include <optional>
#include <span>

#include "common/rle_sprite.h"

namespace orveld {

/// The sprite at `offset` in `data`; nothing when the offset is negative or
/// leaves no room for a sprite header in the data (bad set data draws nothing).
inline std::optional<RleSprite> sprite_in_set_data(std::span<const uint8_t> data, int32_t offset) {
  if (offset < 0 || data.size() < kRleHeaderBytes || static_cast<size_t>(offset) > data.size() - kRleHeaderBytes)
    return std::nullopt;
  return RleSprite(data.data() + offset);
}

}  // namespace orveld

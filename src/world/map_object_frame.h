#pragma once
// A map object as its current frame shows it: the sprite and shadow of the
// frame in its type's sprite data and where they lie.

#include <cstdint>
#include <optional>

#include "common/rle_sprite.h"
#include "world/object_type.h"

namespace orveld {

struct MapObjectFrame {
  const ObjectType* type;
  std::optional<RleSprite> sprite;  // nothing: outside the type's data
  std::optional<RleSprite> shadow;  // nothing: no shadow, or outside the data
  ObjectFramePlacement placement;
  int32_t parts;  // the type's flame parts, held within the part list
};

/// The object's current frame; nothing when its type or frame lies outside
/// the tables or the type's data is not in memory. Only the frames the type
/// shows had their pictures checked when its data was read, so a frame past
/// them shows nothing.
std::optional<MapObjectFrame> map_object_frame(const MapObjectRecord& object);

}  // namespace orveld

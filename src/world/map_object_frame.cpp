/*
 * Resolves a map object to the sprite, shadow and placement of its current frame within its type's
 * sprite set, and returns nothing when the type, frame or data is out of reach.
 */
#include "world/map_object_frame.h"

#include <algorithm>

#include "world/set_sprites.h"
#include "world/sprite_sets.h"
#include "world/world_tables.h"

namespace orveld {

std::optional<MapObjectFrame> map_object_frame(const MapObjectRecord& object) {
  if (object.type < 0 || object.type >= kObjectTypeCount) return std::nullopt;
  const ObjectType& type = object_types[object.type];
  const int32_t frame = object.frame;
  // Clamping makes a type listing 0 frames still show frame 0.
  if (frame >= std::clamp<int32_t>(int32_t{type.frames}, 1, kObjectFrames)) return std::nullopt;
  // Object types come after the creature entries in the sprite-set numbering.
  const std::span<const uint8_t> data = sprite_set_data(object.type + kCreatureSetEntries);
  if (data.empty()) return std::nullopt;
  const ObjectFrameImage image = type.frame_images[frame];
  MapObjectFrame shown{&type, sprite_in_set_data(data, image.sprite_offset), std::nullopt,
                       type.frame_placements[frame], std::clamp<int32_t>(int32_t{type.parts}, 0, kMaxFlameParts)};
  if (image.shadow_offset != kNoShadow) shown.shadow = sprite_in_set_data(data, image.shadow_offset);
  return shown;
}

}  // namespace orveld

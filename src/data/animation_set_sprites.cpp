/*
 * Validates each distinct sprite and shadow that an animation set or a map-object type can show.
 * The template walks every row of every action in the frame table and skips image numbers outside
 * the descriptor array. It passes each descriptor's two offsets to accept_at, which validates the
 * picture starting at that offset.
 */
#include "data/animation_set_sprites.h"

#include <algorithm>
#include <set>
#include <utility>

#include "graphics/rle_sprite_validator.h"

namespace orveld {
namespace {

void accept_at(std::span<uint8_t> data, int32_t offset, RlePayload payload,
               std::set<std::pair<int32_t, RlePayload>>& seen) {
  // Offsets outside the data are not validated here.
  if (offset < 0 || static_cast<size_t>(offset) >= data.size()) return;
  // The key is the offset together with the payload kind. A picture shared by many frames is
  // checked once, but an offset used as both sprite and shadow is checked once for each kind.
  if (!seen.insert({offset, payload}).second) return;
  accept_rle_sprite(data.subspan(static_cast<size_t>(offset)), payload);
}

template <typename Set>
void accept_sprites(const Set& set, std::span<uint8_t> data) {
  constexpr int kImages = static_cast<int>(std::extent_v<decltype(Set::descriptors)>);
  std::set<std::pair<int32_t, RlePayload>> seen;
  for (const auto& action : set.frame_table)
    for (const auto& row : action) {
      for (int n = 0; n < shown_frame_count(row); ++n) {
        const int image = row.image[n];
        if (image < 0 || image >= kImages) continue;
        const SpriteDescriptor& d = set.descriptors[image];
        accept_at(data, d.sprite_offset, RLE_PAYLOAD_RLE8, seen);
        accept_at(data, d.shadow_offset, RLE_PAYLOAD_MASK, seen);
      }
    }
}

}  // namespace

void accept_animation_set_sprites(const HumanAnimationSet& set, std::span<uint8_t> data) {
  accept_sprites(set, data);
}

void accept_animation_set_sprites(const CreatureAnimationSet& set, std::span<uint8_t> data) {
  accept_sprites(set, data);
}

void accept_object_type_sprites(const ObjectType& type, std::span<uint8_t> data) {
  std::set<std::pair<int32_t, RlePayload>> seen;
  // A count of 0 or below still checks the first frame, and a count past kObjectFrames is cut to
  // the table's size.
  const int frames = std::clamp<int32_t>(int32_t{type.frames}, 1, kObjectFrames);
  for (int n = 0; n < frames; ++n) {
    accept_at(data, type.frame_images[n].sprite_offset, RLE_PAYLOAD_RLE8, seen);
    accept_at(data, type.frame_images[n].shadow_offset, RLE_PAYLOAD_MASK, seen);
  }
}

}  // namespace orveld

/*
 * Finds the sprite, shadow and placement of a character's current frame by looking up its creature
 * or body animation set and checking the frame against the row that shows it. Also gives the
 * character's screen position, a test for lying wholly outside the play area, and whether its grid
 * cell is lit.
 */
#include "graphics/character_body.h"

#include <span>
#include <type_traits>

#include "world/set_sprites.h"
#include "world/character_record.h"
#include "world/map_terrain.h"
#include "world/view.h"

namespace orveld {

namespace {

template <typename Set>
std::optional<BodyFrame> frame_of(const Set& set, std::span<const uint8_t> data, uint32_t image, uint32_t offsets) {
  // The bounds come from the set type's array sizes: the count of descriptors, the slots per row
  // (the third extent of placements) and the total count of placements, so `offsets` is one flat
  // index over every placement.
  constexpr uint32_t kImages = std::extent_v<decltype(Set::descriptors)>;
  constexpr uint32_t kSlots = std::extent_v<decltype(Set::placements), 2>;
  constexpr uint32_t kPlacements = sizeof(Set::placements) / sizeof(SpritePlacement);
  if (image >= kImages || offsets >= kPlacements) return std::nullopt;
  // The placement names the row and frame the image was taken from. Only the
  // frames a row shows had their pictures checked when the set was read.
  const auto& row = (&set.frame_table[0][0])[offsets / kSlots];
  const uint32_t slot = offsets % kSlots;
  if (slot >= static_cast<uint32_t>(shown_frame_count(row)) || row.image[slot] != static_cast<int32_t>(image))
    return std::nullopt;
  const SpriteDescriptor& d = set.descriptors[image];
  const SpritePlacement* placements = &set.placements[0][0][0];
  BodyFrame frame{sprite_in_set_data(data, d.sprite_offset), std::nullopt, placements[offsets]};
  // A shadow offset of -1 marks an image drawn without a shadow.
  if (d.shadow_offset != -1) frame.shadow = sprite_in_set_data(data, d.shadow_offset);
  return frame;
}

}  // namespace

std::optional<BodyFrame> character_body_frame(const CharacterRecord& c) {
  const int32_t set = c.body_set;
  if (is_creature(c)) {
    if (set >= kCreatureAnimSets) return std::nullopt;
    return frame_of(creature_anim_sets[set], creature_anim_sprites[set], c.frame_image, c.frame_offsets);
  }
  if (set >= kBodyAnimSets) return std::nullopt;
  return frame_of(body_anim_sets[set], body_anim_sprites[set], c.frame_image, c.frame_offsets);
}

Point character_screen_position(const CharacterRecord& c) { return {c.draw_x - scroll_x, c.draw_y - scroll_y}; }

bool character_outside_play_area(const CharacterRecord& c, Point at) {
  return at.x > view_right || at.x + c.draw_width < view_left || at.y > view_bottom ||
         at.y + c.draw_height < view_top;
}

bool stands_on_lit_cell(const CharacterRecord& c) {
  if (c.row >= kGridRows || c.col >= kGridCols) return false;
  // The lit flags form one row-major array, so the cell's index is row x kGridCols + col.
  return cell_light_flags[static_cast<size_t>(c.row) * kGridCols + c.col] != 0;
}

}  // namespace orveld

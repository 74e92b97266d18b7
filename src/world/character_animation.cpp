#include "world/character_animation.h"

#include <array>
#include <optional>
#include <span>
#include <type_traits>

#include "world/animation_set.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

// The row of an action in the character's set, with what the frame lookup
// needs; nothing when the set or the row does not exist.
struct ActionRow {
  const int16_t* images;
  int32_t slots;
  int32_t shown_frames;
  int32_t image_count;
  const SpriteDescriptor* descriptors;
  const SpritePlacement* placements;  // the row's first frame
  int32_t placement_base;             // index of that placement
  std::span<const uint8_t> sprites;
};

template <typename Set, size_t N>
std::optional<ActionRow> row_of(const std::array<Set, N>& sets,
                                const std::array<std::span<const uint8_t>, N>& sprites,
                                int32_t set, int32_t row, int32_t facing) {
  constexpr int32_t kRows = static_cast<int32_t>(std::extent_v<decltype(Set::frame_table)>);
  constexpr int32_t kSlots = static_cast<int32_t>(std::extent_v<decltype(Set::placements), 2>);
  if (set < 0 || set >= static_cast<int32_t>(N) || row < 0 || row >= kRows) return std::nullopt;
  const Set& s = sets[set];
  const auto& entry = s.frame_table[row][facing];
  return ActionRow{entry.image,
                   kSlots,
                   shown_frame_count(entry),
                   static_cast<int32_t>(std::extent_v<decltype(Set::descriptors)>),
                   s.descriptors,
                   s.placements[row][facing],
                   (row * kFacings + facing) * kSlots,
                   sprites[set]};
}

// Creatures have six rows: actions 6 to 9 use the rows of 0 to 3. A facing
// outside 0..7 (a sign-extended entry facing) is taken modulo 8.
std::optional<ActionRow> action_row(const CharacterRecord& c, int32_t action) {
  const int32_t facing = c.facing & 7;
  if (is_creature(c))
    return row_of(creature_anim_sets, creature_anim_sprites, c.body_set,
                  action >= kUnarmedActionOffset ? action - kUnarmedActionOffset : action, facing);
  return row_of(body_anim_sets, body_anim_sprites, c.body_set, action, facing);
}

// Width and height of the sprite at `offset` in the set's data; 1 x 1 when
// the data is not in memory or the offset lies outside it.
void read_sprite_size(std::span<const uint8_t> sprites, int32_t offset, CharacterRecord& c) {
  c.draw_width = 1;
  c.draw_height = 1;
  if (offset < 0 || sprites.size() < 4 || static_cast<size_t>(offset) > sprites.size() - 4) return;
  ByteReader in(sprites.subspan(static_cast<size_t>(offset), 4));
  c.draw_width = in.u16();
  c.draw_height = in.u16();
}

}  // namespace

int32_t get_action_frame_count(int32_t character, int32_t action) {
  const auto row = action_row(characters[character], action);
  return row ? row->shown_frames : 1;
}

void update_character_sprite(int32_t character) {
  CharacterRecord& c = characters[character];
  const auto row = action_row(c, c.action);
  const int32_t n = c.frame;
  if (!row || n >= row->slots || row->images[n] < 0 || row->images[n] >= row->image_count) {
    c.frame_image = 0;
    c.frame_offsets = kNoFramePlacement;
    c.draw_x = view_left + c.pixel_x;
    c.draw_y = view_top + c.pixel_y;
    c.draw_width = 1;
    c.draw_height = 1;
    return;
  }
  const int32_t image = row->images[n];
  const SpritePlacement& placement = row->placements[n];
  c.frame_image = static_cast<uint32_t>(image);
  c.frame_offsets = static_cast<uint32_t>(row->placement_base + n);
  c.draw_x = view_left + c.pixel_x + placement.sprite_dx;
  c.draw_y = view_top + c.pixel_y + placement.sprite_dy;
  if (is_creature(c) && (c.flags & GRAPHICS_PENDING)) {
    c.draw_width = 1;
    c.draw_height = 1;
  } else {
    read_sprite_size(row->sprites, row->descriptors[image].sprite_offset, c);
  }
}

int32_t advance_character_animation(int32_t character) {
  CharacterRecord& c = characters[character];
  c.frame += 1;
  if (c.frame == c.frame_count) {
    c.frame -= 1;
    return 0;
  }
  update_character_sprite(character);
  return 1;
}

void turn_toward(int32_t character, int32_t direction) {
  CharacterRecord& c = characters[character];
  const int32_t f = c.facing & 7;
  const int32_t d = f > direction ? direction + 8 : direction;
  c.facing = static_cast<int8_t>(d - f > 4 ? (f + 7) % 8 : (f + 1) % 8);
  update_character_sprite(character);
}

}  // namespace orveld

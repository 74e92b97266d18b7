#pragma once
// A character's body as its current frame shows it: the sprite and shadow of
// the frame's image in its creature set or its people's body set, and where
// they lie; and where the character stands on the screen.

#include <cstdint>
#include <optional>

#include "common/rle_sprite.h"
#include "graphics/screen_geometry.h"
#include "world/animation_set.h"

namespace orveld {

struct CharacterRecord;

struct BodyFrame {
  std::optional<RleSprite> sprite;  // nothing: the offset lies outside the set's data
  std::optional<RleSprite> shadow;  // nothing: no shadow, or outside the data
  SpritePlacement placement;
};

/// The body of the character's current frame (`frame_image`, `frame_offsets`);
/// nothing when its set, image or placement lies outside the tables, or when
/// its frame is not one that its row shows.
std::optional<BodyFrame> character_body_frame(const CharacterRecord& c);

/// The screen position of the character's body sprite (its drawn position
/// already holds the play area's corner).
Point character_screen_position(const CharacterRecord& c);

/// Whether a character drawn at `at` lies wholly outside the play area.
bool character_outside_play_area(const CharacterRecord& c, Point at);

/// Whether the character's cell is a locally lit place, where it keeps its
/// palette's own colours.
bool stands_on_lit_cell(const CharacterRecord& c);

}  // namespace orveld

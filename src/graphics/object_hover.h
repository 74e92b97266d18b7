#pragma once
// The hover results of the object layer: each standing character and each
// attackable map object is tested as it is drawn, so a later (front) sprite
// under the hit point replaces an earlier one.

#include <cstdint>

#include "common/rle_sprite.h"

namespace orveld {

struct CharacterRecord;
struct MapObjectRecord;

/// The character becomes `hovered_character` when its body sprite, drawn at
/// (x, y), covers the hit point. Worn equipment is not tested.
void note_hovered_character(CharacterRecord& c, RleSprite body, int32_t x, int32_t y);

/// The map object becomes `hovered_object` when it is attackable and its
/// sprite, drawn at (x, y), covers the hit point.
void note_hovered_object(MapObjectRecord& object, RleSprite sprite, int32_t x, int32_t y);

}  // namespace orveld

#pragma once
// The pieces of a human's worn equipment as one frame shows them: for each
// equipment slot in drawing order, the picture of the item's equipment set
// (the next set for a weapon or shield held ready), placed on the body by the
// body set's attachment point and the equipment set's own placement.

#include <array>
#include <cstdint>
#include <optional>

#include "common/rle_sprite.h"
#include "graphics/screen_geometry.h"
#include "world/character_record.h"

namespace orveld {

struct EquipmentPiece {
  std::optional<RleSprite> sprite;  // nothing: outside the set's data
  std::optional<RleSprite> shadow;  // nothing: no shadow, or outside the data
  int32_t palette;                  // the equipment set's own palette
  Point sprite_at;                  // screen positions
  Point shadow_at;
};

struct WornEquipment {
  std::array<EquipmentPiece, kEquipmentSlots> pieces;
  int32_t count = 0;
};

/// Fills `worn` with the pieces in drawing order, first to last (in place:
/// the world view keeps them for every character of a frame). Empty slots,
/// items whose kind has no equipment set, and anything the tables or sets do
/// not hold (a set, action, frame or image outside them, a frame the set's
/// row does not show) give no piece.
void work_out_worn_equipment(const CharacterRecord& c, WornEquipment& worn);

}  // namespace orveld

#pragma once
// The depth keys of what stands on the map: the screen row a sprite sorts by,
// its bottom edge, moved where the picture's foot is not its bottom.

#include <cstdint>

namespace orveld {

struct CharacterRecord;

/// Missiles fly above the ground: they sort 94 rows below their picture's top.
inline constexpr int32_t kMissileDepthOffset = 94;
/// Tall creatures whose bodies reach over the figures just below them.
inline constexpr int32_t kTallCreatureDepthOffset = 60;

/// A map object drawn at screen row y: its bottom, raised by a quarter of its
/// height (not above row 0) when the object sorts higher.
int32_t map_object_depth_key(int32_t y, int32_t sprite_height, uint8_t object_flags);

/// A standing character drawn at screen row y: the bottom of its drawn box,
/// lowered for the tall creatures (Morok and kind 'V').
int32_t character_depth_key(const CharacterRecord& c, int32_t y);

/// A missile drawn at screen row y.
constexpr int32_t missile_depth_key(int32_t y) { return y + kMissileDepthOffset; }

}  // namespace orveld

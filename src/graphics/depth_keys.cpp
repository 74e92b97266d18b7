/*
 * Turns a screen row and drawn height into the row a sprite sorts by.
 */
#include "graphics/depth_keys.h"

#include <algorithm>

#include "world/character_record.h"
#include "world/map_object_record.h"

namespace orveld {

int32_t map_object_depth_key(int32_t y, int32_t sprite_height, uint8_t object_flags) {
  const int32_t bottom = y + sprite_height;
  if ((object_flags & OBJECT_SORTED_HIGHER) == 0) return bottom;
  // For example y 100 and height 40 give bottom 140, raised by 10 to 130; std::max keeps a key
  // near the top from going negative.
  return std::max(bottom - sprite_height / 4, 0);
}

int32_t character_depth_key(const CharacterRecord& c, int32_t y) {
  const int32_t bottom = y + c.draw_height;
  if (!is_creature(c)) return bottom;
  const uint8_t letter = creature_letter(c);
  const bool tall = letter == MONSTER_MOROK || letter == KIND_V;
  return tall ? bottom + kTallCreatureDepthOffset : bottom;
}

}  // namespace orveld

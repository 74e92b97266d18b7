/*
 * Each hover test writes the shared hovered_character or hovered_object pointer only on a hit,
 * when hit_test_sprite_pixel returns 1; a miss leaves an earlier result in place.
 */
#include "graphics/object_hover.h"

#include "world/sprite_hit_test.h"
#include "graphics/world_view.h"
#include "world/character_record.h"
#include "world/map_object_record.h"

namespace orveld {

void note_hovered_character(CharacterRecord& c, RleSprite body, int32_t x, int32_t y) {
  if (hit_test_sprite_pixel(body, x, y) == 1) hovered_character = &c;
}

void note_hovered_object(MapObjectRecord& object, RleSprite sprite, int32_t x, int32_t y) {
  if ((object.flags & OBJECT_ATTACKABLE) && hit_test_sprite_pixel(sprite, x, y) == 1) hovered_object = &object;
}

}  // namespace orveld

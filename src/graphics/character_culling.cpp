/*
 * Places a character on screen by subtracting the scroll from its drawn position, and tests
 * whether its drawn box reaches the play area, edges included.
 */
#include "graphics/character_culling.h"

#include "world/character_record.h"
#include "world/view.h"

namespace orveld {

Point character_screen_position(const CharacterRecord& c) { return {c.draw_x - scroll_x, c.draw_y - scroll_y}; }

bool is_character_in_view(const CharacterRecord& c, Point at) {
  return at.x <= view_right && at.x + c.draw_width >= view_left && at.y <= view_bottom &&
         at.y + c.draw_height >= view_top;
}

}  // namespace orveld

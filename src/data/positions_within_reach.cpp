/*
 * Passes every record of the character and ground-pile tables through within_pixel_reach, whether
 * or not the record is in use.
 */
#include "data/positions_within_reach.h"

#include "economy/economy_tables.h"
#include "world/geometry.h"
#include "world/world_tables.h"

namespace orveld {

void bring_positions_within_reach() {
  for (CharacterRecord& c : characters) {
    c.pixel_x = within_pixel_reach(c.pixel_x);
    c.pixel_y = within_pixel_reach(c.pixel_y);
  }
  for (GroundPileRecord& p : ground_piles) {
    p.draw_x = within_pixel_reach(p.draw_x);
    p.draw_y = within_pixel_reach(p.draw_y);
  }
}

}  // namespace orveld

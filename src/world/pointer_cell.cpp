/*
 * Shifts the cursor into the play area and by the scroll to get a world pixel, then finds its
 * cell.
 */
#include "world/pointer_cell.h"

#include "services/input_capture.h"
#include "world/view.h"

namespace orveld {

Cell pointer_cell() {
  return find_cell_at_pixel({scroll_x + mouse_x - view_left, scroll_y + mouse_y - view_top});
}

}  // namespace orveld

#include "graphics/play_area.h"

namespace orveld {

// TODO(orveld): stand-in until the display layouts are built; they set the
// corner from the layout of the display mode.
int32_t view_left = 0;
int32_t view_top = 0;

void reset_play_area_state() {
  view_left = 0;
  view_top = 0;
}

}  // namespace orveld

#include "interface/mouse_commands.h"

#include "interface/hit_test.h"
#include "interface/mouse_command_parts.h"
#include "services/input_capture.h"

namespace orveld {

// A left click latched in the same tick as a right one wins; with no click
// the pointer's hover text is shown.
void handle_game_mouse() {
  const int32_t hotspot = hit_test_interface();
  if (mouse_clicks & 1) {
    serve_left_click(hotspot);
  } else if (mouse_clicks & 2) {
    serve_right_click(hotspot);
  } else {
    serve_hover(hotspot);
  }
}

}  // namespace orveld

#include "interface/side_panel.h"

#include <string>

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the button painter.
void draw_panel_buttons() { platform::log_call("draw_panel_buttons"); }

// TODO(orveld): the strip painter.
void draw_inventory_strip(int32_t character, int32_t pressed_arrow) {
  platform::log_call("draw_inventory_strip " + std::to_string(character) + "," +
                     std::to_string(pressed_arrow));
}

}  // namespace orveld

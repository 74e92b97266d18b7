#include "interface/side_panel.h"

#include <string>

#include "common/state_registry.h"
#include "platform/call_log.h"

namespace orveld {

int32_t strip_character = 0;

// TODO(orveld): the strip painter.
void draw_inventory_strip(int32_t character, int32_t pressed_arrow) {
  platform::log_call("draw_inventory_strip " + std::to_string(character) + "," +
                     std::to_string(pressed_arrow));
}

// TODO(orveld): the portrait painter.
void draw_party_portrait(int32_t character) {
  platform::log_call("draw_party_portrait " + std::to_string(character));
}

void reset_side_panel() { strip_character = 0; }

namespace {

void digest_state(StateDigest& d) {
  d.add(strip_character);
}

const StateEntry kState{"side_panel", reset_side_panel, digest_state};

}  // namespace

}  // namespace orveld

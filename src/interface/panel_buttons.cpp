#include "interface/panel_buttons.h"

#include <string>

#include "common/state_registry.h"
#include "platform/call_log.h"

namespace orveld {

int32_t open_panel = PANEL_NONE;
int32_t panel_hides_world = 0;
uint8_t redraw_flags = 0;
int32_t selected_character = 0;

// TODO(orveld): the held item.
void return_held_item(int32_t redraw) {
  platform::log_call("return_held_item " + std::to_string(redraw));
}

// TODO(orveld): the buttons' pictures; for now only the flag is served.
void reset_panel_buttons() {
  platform::log_call("reset_panel_buttons");
  redraw_flags &= static_cast<uint8_t>(~REDRAW_PANEL_BUTTONS);
}

// TODO(orveld): the remembered strip.
void restore_inventory_strip() { platform::log_call("restore_inventory_strip"); }

void reset_panel_buttons_state() {
  open_panel = PANEL_NONE;
  panel_hides_world = 0;
  redraw_flags = 0;
  selected_character = 0;
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(open_panel, panel_hides_world, redraw_flags, selected_character);
}

const StateEntry kState{"panel_buttons", reset_panel_buttons_state, digest_state};

}  // namespace

}  // namespace orveld

#include "interface/panel_buttons.h"

#include "common/state_registry.h"
#include "interface/side_panel.h"
#include "platform/call_log.h"

namespace orveld {

int32_t open_panel = PANEL_NONE;
int32_t panel_hides_world = 0;
int32_t selected_character = 0;
std::array<uint8_t, kPanelButtons> panel_button_states{};

void press_panel_button(int32_t button, uint8_t picture) {
  if (button < 0 || button >= kPanelButtons) return;
  panel_button_states[button] = static_cast<uint8_t>(picture | kButtonPressed);
  redraw_flags |= REDRAW_PANEL_BUTTONS;
  draw_panel_buttons();
}

// TODO(orveld): the buttons' pictures; for now only the flag is served.
void reset_panel_buttons() {
  platform::log_call("reset_panel_buttons");
  redraw_flags &= static_cast<uint8_t>(~REDRAW_PANEL_BUTTONS);
}

void reset_panel_buttons_state() {
  open_panel = PANEL_NONE;
  panel_hides_world = 0;
  selected_character = 0;
  panel_button_states.fill(0);
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(open_panel, panel_hides_world, selected_character, panel_button_states);
}

const StateEntry kState{"panel_buttons", reset_panel_buttons_state, digest_state};

}  // namespace

}  // namespace orveld

#include "interface/side_panel.h"

#include <string>

#include "common/state_registry.h"
#include "interface/panel_buttons.h"
#include "interface/panels.h"
#include "platform/call_log.h"
#include "world/character_values.h"

namespace orveld {

int32_t strip_character = 0;

// TODO(orveld): the strip painter.
void draw_inventory_strip(int32_t character, int32_t pressed_arrow) {
  platform::log_call("draw_inventory_strip " + std::to_string(character) + "," +
                     std::to_string(pressed_arrow));
}

void serve_developed_characters() {
  if (developed_characters.none()) return;
  const bool shown_developed = strip_character >= 1 && strip_character <= kCharacterCount &&
                               developed_characters.test(static_cast<size_t>(strip_character - 1));
  developed_characters.reset();
  if (!shown_developed) return;
  if (open_panel == PANEL_CHARACTER) draw_panel(PANEL_CHARACTER - 1);
  draw_inventory_strip(strip_character, 0);
}

void reset_side_panel() { strip_character = 0; }

namespace {

void digest_state(StateDigest& d) {
  d.add(strip_character);
}

const StateEntry kState{"side_panel", reset_side_panel, digest_state};

}  // namespace

}  // namespace orveld

#include "interface/panels.h"

#include <string>

#include "common/state_registry.h"
#include "interface/side_panel.h"
#include "platform/call_log.h"

namespace orveld {

int32_t journal_scroll = 0;
int32_t journal_entry_count = 0;

void draw_panel(int32_t panel) {
  if (panel == kWholeSidePanel) {
    draw_side_panel();
    return;
  }
  // TODO(orveld): the panel painters.
  platform::log_call("draw_panel " + std::to_string(panel));
}

void reset_panels() {
  journal_scroll = 0;
  journal_entry_count = 0;
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(journal_scroll, journal_entry_count);
}

const StateEntry kState{"panels", reset_panels, digest_state};

}  // namespace

}  // namespace orveld

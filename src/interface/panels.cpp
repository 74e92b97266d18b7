#include "interface/panels.h"

#include <string>

#include "platform/call_log.h"

namespace orveld {

int32_t journal_scroll = 0;

// TODO(orveld): the panel painters.
void draw_panel(int32_t panel) { platform::log_call("draw_panel " + std::to_string(panel)); }

void reset_panels() { journal_scroll = 0; }

}  // namespace orveld

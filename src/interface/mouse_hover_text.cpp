#include "interface/mouse_command_parts.h"

#include <string>

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the hover command.
void serve_hover(int32_t hotspot) { platform::log_call("serve_hover " + std::to_string(hotspot)); }

}  // namespace orveld

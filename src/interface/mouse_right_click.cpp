#include "interface/mouse_command_parts.h"

#include <string>

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the right command.
void serve_right_click(int32_t hotspot) { platform::log_call("serve_right_click " + std::to_string(hotspot)); }

}  // namespace orveld

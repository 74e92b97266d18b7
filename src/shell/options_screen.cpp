#include "shell/options_screen.h"

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the options screen.
void serve_options_screen() { platform::log_call("serve_options_screen"); }

}  // namespace orveld

#include "shell/save_load_screens.h"

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the load screen.
void serve_load_screen() { platform::log_call("serve_load_screen"); }

// TODO(orveld): the save screen.
void serve_save_screen() { platform::log_call("serve_save_screen"); }

}  // namespace orveld

#include "shell/main_menu.h"

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the menu entry.
void serve_menu_entry() { platform::log_call("serve_menu_entry"); }

// TODO(orveld): the main menu.
void serve_main_menu() { platform::log_call("serve_main_menu"); }

}  // namespace orveld

#include "interface/mouse_commands.h"

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the mouse commands.
void handle_game_mouse() { platform::log_call("handle_game_mouse"); }

}  // namespace orveld

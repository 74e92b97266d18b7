#include "interface/keyboard_commands.h"

#include <string>

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the edge scrolling.
void scroll_view() { platform::log_call("scroll_view"); }

// TODO(orveld): the keyboard commands.
void handle_game_key(int32_t key) { platform::log_call("handle_game_key " + std::to_string(key)); }

}  // namespace orveld

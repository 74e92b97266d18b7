#include "shell/hero_creation.h"

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the default hero and the creation screen.
void prepare_hero_creation() { platform::log_call("prepare_hero_creation"); }

// TODO(orveld): the hero-creation screen.
void serve_hero_creation() { platform::log_call("serve_hero_creation"); }

// TODO(orveld): the start of a new game.
void serve_new_game_start() { platform::log_call("serve_new_game_start"); }

}  // namespace orveld

#include "world/party.h"

#include "platform/call_log.h"

namespace orveld {

int32_t pending_map_change = 0;
bool placeholder_hero_dead = false;

// TODO(orveld): the DEAD bit (0x80) of the hero's kind.
bool hero_is_dead() { return placeholder_hero_dead; }

// TODO(orveld): the hero's drawn position.
DrawnPosition hero_drawn_position() { return {}; }

// TODO(orveld): the party placement.
void place_party() { platform::log_call("place_party"); }

void reset_party() {
  pending_map_change = 0;
  placeholder_hero_dead = false;
}

}  // namespace orveld

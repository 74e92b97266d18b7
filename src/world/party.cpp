#include "world/party.h"

#include "common/state_registry.h"
#include "platform/call_log.h"
#include "world/world_tables.h"

namespace orveld {

int32_t pending_map_change = 0;

bool hero_is_dead() { return is_dead(characters[hero]); }

DrawnPosition hero_drawn_position() {
  const CharacterRecord& c = characters[hero];
  return {c.draw_x, c.draw_y};
}

// TODO(orveld): the party placement.
void place_party() { platform::log_call("place_party"); }

void reset_party() {
  pending_map_change = 0;
}

namespace {

void digest_state(StateDigest& d) {
  d.add(pending_map_change);
}

const StateEntry kState{"party", reset_party, digest_state};

}  // namespace

}  // namespace orveld

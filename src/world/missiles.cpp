#include "world/missiles.h"

#include "common/state_registry.h"
#include "platform/call_log.h"

namespace orveld {

int32_t missile_count = 0;

// TODO(orveld): the missiles.
void update_missiles() { platform::log_call("update_missiles"); }

void reset_missiles() { missile_count = 0; }

namespace {

void digest_state(StateDigest& d) { d.add(missile_count); }

const StateEntry kState{"missiles", reset_missiles, digest_state};

}  // namespace

}  // namespace orveld

#include "world/missiles.h"

#include "common/state_registry.h"
#include "platform/call_log.h"

namespace orveld {

std::array<MissileRecord, kMissileCapacity> missiles{};
int32_t missile_count = 0;

// TODO(orveld): the missiles.
void update_missiles() { platform::log_call("update_missiles"); }

// TODO(orveld): the launch; for now no arrow flies.
int32_t launch_missile(int32_t) {
  platform::log_call("launch_missile");
  return 0;
}

// TODO(orveld): the line of fire; for now it is always blocked.
int32_t check_line_of_fire(int32_t, int32_t, int32_t, int32_t) { return 0; }

// TODO(orveld): the ranged target search; for now none is found.
int32_t find_ranged_target(int32_t) { return 0; }

void reset_missiles() {
  missiles = {};
  missile_count = 0;
}

namespace {

void digest_state(StateDigest& d) { d.add_all(missiles, missile_count); }

const StateEntry kState{"missiles", reset_missiles, digest_state};

}  // namespace

}  // namespace orveld

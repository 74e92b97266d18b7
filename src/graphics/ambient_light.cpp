#include "graphics/ambient_light.h"

#include "common/state_registry.h"

namespace orveld {

int32_t is_night = 0;

// TODO(orveld): the day phases, the clear sky and the cave light.
int32_t compute_ambient_light() { return 0; }

void reset_ambient_light() { is_night = 0; }

namespace {

void digest_state(StateDigest& d) { d.add(is_night); }

const StateEntry kState{"ambient_light", reset_ambient_light, digest_state};

}  // namespace

}  // namespace orveld

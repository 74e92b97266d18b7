#include "world/combat_rules.h"

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the roll of a blow; for now every blow misses.
int32_t roll_melee_hit(int32_t, int32_t) {
  platform::log_call("roll_melee_hit");
  return 0;
}

// TODO(orveld): the blow's effects; for now it is evaded.
HitResult apply_melee_hit(int32_t, int32_t, int32_t) {
  platform::log_call("apply_melee_hit");
  return HIT_EVADED;
}

}  // namespace orveld

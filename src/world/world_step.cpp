#include "world/world_step.h"

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the missiles.
void update_missiles() { platform::log_call("update_missiles"); }

// TODO(orveld): the groups.
void update_groups() { platform::log_call("update_groups"); }

// TODO(orveld): the map-object animations.
int32_t update_map_object_animations() {
  platform::log_call("update_map_object_animations");
  return 0;
}

}  // namespace orveld

#include "world/map_object_animations.h"

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the map-object animations.
int32_t update_map_object_animations() {
  platform::log_call("update_map_object_animations");
  return 0;
}

}  // namespace orveld

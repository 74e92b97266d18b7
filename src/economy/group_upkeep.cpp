#include "economy/group_upkeep.h"

#include <string>

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the removal of the dead.
void remove_dead_characters(int32_t map) {
  platform::log_call("remove_dead_characters " + std::to_string(map));
}

}  // namespace orveld

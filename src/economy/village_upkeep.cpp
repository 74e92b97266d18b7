#include "economy/village_upkeep.h"

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the group and village upkeep.
void update_world_upkeep() { platform::log_call("update_world_upkeep"); }

}  // namespace orveld

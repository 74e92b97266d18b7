#include "world/group_update.h"

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the groups.
void update_groups() { platform::log_call("update_groups"); }

}  // namespace orveld

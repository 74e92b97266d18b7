#include "world/missiles.h"

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the missiles.
void update_missiles() { platform::log_call("update_missiles"); }

}  // namespace orveld

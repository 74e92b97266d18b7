#include "world/village_ai.h"

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the villagers' AI; for now they stand.
void update_village_group(int32_t) { platform::log_call("update_village_group"); }

}  // namespace orveld

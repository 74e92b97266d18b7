#include "world/village_ai.h"

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the villagers' AI; for now they stand.
void update_village_group(int32_t) { platform::log_call("update_village_group"); }

// TODO(orveld): the village group's mode.
int32_t update_village_group_mode(int32_t) {
  platform::log_call("update_village_group_mode");
  return 0;
}

}  // namespace orveld

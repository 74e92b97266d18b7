#include "economy/quest_item_effects.h"

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the special items; for now none takes effect.
int32_t apply_quest_item(int32_t, uint16_t, uint16_t) {
  platform::log_call("apply_quest_item");
  return 0;
}

}  // namespace orveld

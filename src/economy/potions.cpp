#include "economy/potions.h"

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the potions; for now none takes effect.
int32_t use_potion(int32_t, uint16_t, uint16_t) {
  platform::log_call("use_potion");
  return 0;
}

}  // namespace orveld

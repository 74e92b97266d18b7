#include "interface/strip_bookkeeping.h"

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the remembered strip.
void restore_inventory_strip() { platform::log_call("restore_inventory_strip"); }

}  // namespace orveld

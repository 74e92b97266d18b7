#include "economy/ground_piles.h"

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): store the piles.
void store_visible_piles() { platform::log_call("store_visible_piles"); }

}  // namespace orveld

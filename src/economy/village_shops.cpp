#include "economy/village_shops.h"

#include <string>

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the shop stock.
void stock_village_shops(int32_t village) {
  platform::log_call("stock_village_shops " + std::to_string(village));
}

}  // namespace orveld

#include "dialogue/trade_opening.h"

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the trade with the interlocutor.
int32_t open_trade() {
  platform::log_call("open_trade");
  return 1;
}

}  // namespace orveld

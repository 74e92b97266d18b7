#include "interface/trade_screen.h"

#include <string>

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the trade screen painter.
void draw_trade_screen(int32_t pressed_arrow) {
  platform::log_call("draw_trade_screen " + std::to_string(pressed_arrow));
}

}  // namespace orveld

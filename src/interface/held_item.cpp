#include "interface/held_item.h"

#include <string>

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the held item.
void return_held_item(int32_t redraw) {
  platform::log_call("return_held_item " + std::to_string(redraw));
}

}  // namespace orveld

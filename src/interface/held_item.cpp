#include "interface/held_item.h"

#include <string>

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the held item.
void return_held_item(int32_t redraw) {
  platform::log_call("return_held_item " + std::to_string(redraw));
}

// TODO(orveld): the backpack.
int32_t put_held_item_into_backpack(int32_t character) {
  platform::log_call("put_held_item_into_backpack " + std::to_string(character));
  return 0;
}

}  // namespace orveld

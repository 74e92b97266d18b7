#include "graphics/text_commands.h"

#include <string>

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): draw_text with the command's font.
void draw_queued_text(uint16_t*, const void*, int32_t x, int32_t y, const char* text) {
  platform::log_call("draw_queued_text " + std::to_string(x) + "," + std::to_string(y) + " " +
                     text);
}

}  // namespace orveld

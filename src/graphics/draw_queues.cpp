#include "graphics/draw_queues.h"

#include <string>

#include "platform/call_log.h"

namespace orveld {

int32_t draw_queue_b_count = 0;

// TODO(orveld): the queue itself; for now the command is only noted.
void queue_sprite_command(const uint8_t*, const uint16_t*, int32_t x, int32_t y,
                          int32_t clip_left, int32_t clip_top, int32_t clip_right,
                          int32_t clip_bottom) {
  platform::log_call("queue_sprite_command " + std::to_string(x) + "," + std::to_string(y) +
                     " clip " + std::to_string(clip_left) + "," + std::to_string(clip_top) + "," +
                     std::to_string(clip_right) + "," + std::to_string(clip_bottom));
}

void reset_draw_queues() { draw_queue_b_count = 0; }

}  // namespace orveld

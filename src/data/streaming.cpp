#include "data/streaming.h"

#include "platform/call_log.h"

namespace orveld {

int32_t sprite_set_queue_count = 0;
int32_t sound_queue_count = 0;

// TODO(orveld): load the set; for now it only leaves the queue.
void load_next_queued_sprite_set() {
  platform::log_call("load_next_queued_sprite_set");
  if (sprite_set_queue_count > 0) --sprite_set_queue_count;
}

// TODO(orveld): load the sound; for now it only leaves the queue.
void load_next_queued_sound() {
  platform::log_call("load_next_queued_sound");
  if (sound_queue_count > 0) --sound_queue_count;
}

void reset_streaming() { sprite_set_queue_count = sound_queue_count = 0; }

}  // namespace orveld

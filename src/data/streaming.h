#pragma once
// Streaming of sprite sets and sounds, one of each per tick.

#include <cstdint>

namespace orveld {

/// Sprite sets waiting to be loaded.
extern int32_t sprite_set_queue_count;
/// Sounds waiting to be loaded.
extern int32_t sound_queue_count;

/// Loads the first queued sprite set.
void load_next_queued_sprite_set();
/// Loads the first queued sound.
void load_next_queued_sound();

void reset_streaming();

}  // namespace orveld

#pragma once
// The three draw-command queues: sprites, images and texts.

#include <cstdint>

namespace orveld {

/// Commands in the image queue.
extern int32_t draw_queue_b_count;

/// Queues a sprite: an 8-bit sprite drawn with the palette, or a
/// direct-colour sprite when the palette is null.
void queue_sprite_command(const uint8_t* image, const uint16_t* palette, int32_t x, int32_t y,
                          int32_t clip_left, int32_t clip_top, int32_t clip_right,
                          int32_t clip_bottom);

void reset_draw_queues();

}  // namespace orveld

#pragma once
// Queuing the pictures of the screens outside the game (menu, hero
// creation, load and save, options): each is clipped to the whole screen.

#include <cstdint>

#include "graphics/screen_geometry.h"

namespace orveld {

/// The whole screen as a clip rectangle.
ClipRect whole_screen();
/// Queues the picture of an interface slot at a point in the sprite queue
/// (drawn first: backgrounds).
void queue_screen_sprite(int32_t slot, Point at);
/// The same in the image queue (drawn over the sprites: buttons and marks).
void queue_screen_image(int32_t slot, Point at);

}  // namespace orveld

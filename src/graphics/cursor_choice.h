#pragma once
// The cursor's shape: the hand's picture, or over the world view with an
// empty hand a picture that tells what a right click would do there.

#include <cstdint>

#include "economy/hand.h"  // CursorMode

namespace orveld {

/// The cursor shape to draw this frame (a CursorMode). `world_open` is
/// true in game with no panel open: only then does the shape follow what
/// lies under the cursor. Reads the hover results of this frame's world
/// view, the hand, the selection and the cell grid; changes nothing.
int32_t choose_cursor_image(bool world_open);

}  // namespace orveld

/*
 * Keeps the cursor sprite pointers, all null after a reset; the digest records each pointer's
 * address, not the picture's bytes.
 */
#include "graphics/cursor_shapes.h"

#include "common/state_registry.h"

namespace orveld {

std::array<const uint8_t*, kCursorSpriteCount> cursor_sprites{};

void reset_cursor_shapes() { cursor_sprites = {}; }

namespace {

void digest_state(StateDigest& d) {
  for (const uint8_t* sprite : cursor_sprites) d.add_address(sprite);
}

const StateEntry kState{"cursor_shapes", reset_cursor_shapes, digest_state};

}  // namespace

}  // namespace orveld

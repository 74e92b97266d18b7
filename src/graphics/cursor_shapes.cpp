#include "graphics/cursor_shapes.h"

#include "common/state_registry.h"
#include "platform/call_log.h"

namespace orveld {

std::array<const uint8_t*, kCursorSpriteCount> cursor_sprites{};

// TODO(orveld): the picture that tells what a click would do.
int32_t choose_cursor_image() { return CURSOR_NORMAL; }

// TODO(orveld): the visited regions and the current map in red.
void draw_world_map_regions(uint16_t*) { platform::log_call("draw_world_map_regions"); }

void reset_cursor_shapes() { cursor_sprites = {}; }

namespace {

void digest_state(StateDigest& d) {
  for (const uint8_t* sprite : cursor_sprites) d.add_address(sprite);
}

const StateEntry kState{"cursor_shapes", reset_cursor_shapes, digest_state};

}  // namespace

}  // namespace orveld

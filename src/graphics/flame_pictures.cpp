/*
 * Holds the flame picture addresses. The reset clears them to null, and the digest adds each one
 * as an address relative to pool_base.
 */
#include "graphics/flame_pictures.h"

#include "common/state_registry.h"
#include "services/game_memory.h"

namespace orveld {

std::array<uint8_t*, kFlameSpriteCount> flame_sprites{};

void reset_flame_sprites() { flame_sprites = {}; }

namespace {

void digest_state(StateDigest& d) {
  for (const uint8_t* sprite : flame_sprites) d.add_address(sprite, pool_base);
}

const StateEntry kState{"flame_sprites", reset_flame_sprites, digest_state};

}  // namespace

}  // namespace orveld

#pragma once
// The 74 flame pictures that burn on map objects, each a 16-bit-colour
// run-length sprite in the flame block, prepared for the way flames are drawn
// (premultiplied for additive drawing, else in the screen's format).

#include <array>
#include <cstdint>

namespace orveld {

inline constexpr int kFlameSpriteCount = 74;

/// The address of each flame picture; entry 0 is the start of the flame
/// block (set by the start-up load), null while no block is held.
extern std::array<uint8_t*, kFlameSpriteCount> flame_sprites;

/// Forgets the flame block (the start-of-program state).
void reset_flame_sprites();

}  // namespace orveld

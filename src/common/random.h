#pragma once
// The game's one random generator.
//
// seed := seed x 1103515245 + 12345 (mod 2^32), result (seed >> 16) & 0x7FFF.
// Every random draw of the game goes through random_next(): the order of the
// draws is part of the game's behaviour, so nothing may draw "just to look".

#include <cstdint>

namespace orveld {

/// Seeds the generator.
void random_seed(uint32_t seed);
/// The next value, 0..32767.
int32_t random_next();
/// The generator's current internal state (for tests and saved state).
uint32_t random_state();

}  // namespace orveld

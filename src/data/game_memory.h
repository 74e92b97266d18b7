#pragma once
// The game memory block: one region taken from the system at start-up and
// given back at shutdown.

#include <cstdint>

namespace orveld {

/// Obtains and locks the region (preferred size first, then the fallback)
/// and empties the pool; the size obtained, or 0.
int32_t allocate_game_memory(int32_t fallback_size, int32_t preferred_size);
/// Unlocks and frees the region when one is held.
void free_game_memory();

}  // namespace orveld

#pragma once
// The work of one tick in game (screen state 0), in its fixed order.

#include <cstdint>

namespace orveld {

/// One tick in game; `key` is this tick's key (0 none).
void run_in_game_tick(int32_t key);

}  // namespace orveld

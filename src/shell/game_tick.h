#pragma once
// The game tick: the one function that advances the program, once per tick
// message. It turns the raw input into this tick's input (one key, the held
// Shift and Ctrl, a click latched for one tick, the cursor moved), serves
// Escape for the current screen and runs the current screen state.

#include <cstdint>

namespace orveld {

void run_game_tick();

}  // namespace orveld

#pragma once
// The application's globals: the running and active flags and the tick
// pacing (the window itself is services/game_window.h).

#include <cstdint>

#include "services/game_window.h"

namespace orveld {

/// 1 while the game is in the foreground; ticks run only then.
extern uint8_t app_active;
/// The message loop runs while 1.
extern uint8_t main_loop_running;
extern int32_t tick_interval_ms;
/// When the last tick began (millisecond clock).
extern uint32_t last_tick_time;

void reset_app_state();

}  // namespace orveld

#pragma once
// Keys pressed in the game as the window procedure hands them on: the next
// game tick takes them from the key ring.

#include <cstdint>

#include "platform/messages.h"
#include "shell/game_tick.h"
#include "shell/window_procedure.h"

namespace orveld::test {

inline void key_down(uint32_t code) { handle_window_message(0, platform::WM_KEYDOWN, code, 0); }
inline void key_up(uint32_t code) { handle_window_message(0, platform::WM_KEYUP, code, 0); }

/// Escape pressed, and the game tick that serves it.
inline void escape_in_a_tick() {
  key_down(platform::VK_ESCAPE);
  run_game_tick();
}

}  // namespace orveld::test

#pragma once
// Keys pressed in the game as the window procedure hands them on: the next
// game tick takes them from the key ring.

#include <cstdint>

#include "graphics/screen_geometry.h"
#include "platform/messages.h"
#include "shell/game_tick.h"
#include "shell/window_procedure.h"

namespace orveld::test {

inline void key_down(uint32_t code) { handle_window_message(0, platform::WM_KEYDOWN, code, 0); }
inline void key_up(uint32_t code) { handle_window_message(0, platform::WM_KEYUP, code, 0); }

/// The left button pressed and let go at a point of the screen: the next
/// game tick serves the click there.
inline void left_click_at(Point at) {
  const int32_t lparam = platform::make_point_lparam(at.x, at.y);
  handle_window_message(0, platform::WM_LBUTTONDOWN, 0, lparam);
  handle_window_message(0, platform::WM_LBUTTONUP, 0, lparam);
}

/// The right button pressed and let go at a point of the screen.
inline void right_click_at(Point at) {
  const int32_t lparam = platform::make_point_lparam(at.x, at.y);
  handle_window_message(0, platform::WM_RBUTTONDOWN, 0, lparam);
  handle_window_message(0, platform::WM_RBUTTONUP, 0, lparam);
}

/// A key pressed, and the game tick that serves it.
inline void key_in_a_tick(uint32_t code) {
  key_down(code);
  run_game_tick();
}

inline void escape_in_a_tick() { key_in_a_tick(platform::VK_ESCAPE); }

}  // namespace orveld::test

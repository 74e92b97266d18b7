#pragma once
// Scripted input for the headless back-end.
//
// One event per line; '#' starts a comment that runs to the end of the line.
// The lines need not be in time order; events of the same time come in the
// script's order.
//
//   tick N EVENT     after the game has run N ticks (0 = from the start)
//   ms N EVENT       when the virtual clock reaches N milliseconds
//
// EVENT is one of
//   keydown VK       key press, VK a virtual-key code (decimal or 0x..)
//   keyup VK         key release
//   mousemove X Y    pointer moved to X, Y (screen pixels)
//   lbuttondown [X Y], lbuttonup [X Y], rbuttondown [X Y], rbuttonup [X Y]
//                    a button; without X Y at the position of the last
//                    mousemove line above
//   activate         the game comes to the foreground
//   deactivate       the game goes to the background
//   close            the system closes the window

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ScriptEvent {
  enum class When { at_tick, at_ms };
  When when = When::at_ms;
  uint32_t at = 0;
  uint32_t message = 0;
  uint32_t wparam = 0;
  int32_t lparam = 0;
};

/// Parses a whole script; on a bad line returns false with the line number
/// and the reason in `error`.
bool parse_input_script(std::string_view text, std::vector<ScriptEvent>& out, std::string& error);

/// The help text of the format, for the runner's --help.
extern const char* const kInputScriptHelp;

}  // namespace platform

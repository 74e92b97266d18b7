#pragma once
// The options screen (screen state 6).

namespace orveld {

/// The menu's Options: keeps the options as they are and shows the screen.
void open_options_screen();
/// State 6, every tick: the options screen.
void serve_options_screen();

}  // namespace orveld

#pragma once
// The options screen (screen state 6).

namespace orveld {

/// State 6, every tick: the options screen.
void serve_options_screen();

}  // namespace orveld

#pragma once
// The load and save screens (screen states 4 and 5) and the save name.

namespace orveld {

/// State 4, every tick: the load screen.
void serve_load_screen();
/// State 5, every tick: the save screen.
void serve_save_screen();

}  // namespace orveld

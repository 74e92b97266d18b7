#pragma once
// The main menu and its entry (screen states 1 and 7).

namespace orveld {

/// State 7, one tick: shows the main menu, then state 1.
void serve_menu_entry();
/// State 1, every tick: the main menu.
void serve_main_menu();

}  // namespace orveld

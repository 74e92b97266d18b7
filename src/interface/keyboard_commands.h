#pragma once
// Keyboard commands of the game view and the scrolling of the view.

#include <cstdint>

namespace orveld {

/// Scrolls the view when the cursor touches a screen edge.
void scroll_view();
/// Serves this tick's key (a virtual-key code) in game.
void handle_game_key(int32_t key);

}  // namespace orveld

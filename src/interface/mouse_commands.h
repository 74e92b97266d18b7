#pragma once
// Mouse commands of the game view.

namespace orveld {

/// Serves this tick's clicks in game.
void handle_game_mouse();

}  // namespace orveld

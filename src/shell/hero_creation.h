#pragma once
// Hero creation and the start of a new game.

namespace orveld {

/// State 2: the hero-creation screen, once per tick.
void serve_hero_creation();
/// State 8: starts the new game with the created hero.
void serve_new_game_start();

}  // namespace orveld

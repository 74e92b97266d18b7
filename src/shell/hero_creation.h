#pragma once
// Hero creation and the start of a new game.

namespace orveld {

/// The menu's New game: the hero-creation screen with a default hero.
void prepare_hero_creation();

/// State 2: the hero-creation screen, once per tick.
void serve_hero_creation();
/// State 8: starts the new game with the created hero.
void serve_new_game_start();

}  // namespace orveld

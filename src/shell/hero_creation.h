#pragma once
// Hero creation and the start of a new game.

namespace orveld {

/// The menu's New game: reads the screen's pictures, sets the hero to the
/// default, dresses it in the preview items and draws the screen. The menu
/// then sets state 2.
void prepare_hero_creation();
/// State 2: the hero-creation screen, once per tick.
void serve_hero_creation();
/// State 8: starts the new game with the created hero.
void serve_new_game_start();

}  // namespace orveld

#pragma once
// The party: its placement on a map and the map change it asks for.

#include <cstdint>

namespace orveld {

/// A map change asked for and not yet served: the map number, 0 none.
/// Kept apart from the sprite-set queue, whose count it must not disturb.
extern int32_t pending_map_change;

/// A character's drawn position (screen pixels of its sprite corner).
struct DrawnPosition {
  int32_t x = 0;
  int32_t y = 0;
};

/// True when the hero is dead (the DEAD bit of its kind).
bool hero_is_dead();
/// The hero's drawn position.
DrawnPosition hero_drawn_position();
/// Puts the party on the current map around its entry cell.
void place_party();

void reset_party();

}  // namespace orveld

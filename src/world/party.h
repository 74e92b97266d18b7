#pragma once
// The party: its placement on a map, the map change it asks for, and the
// portraits its members want drawn again.

#include <bitset>
#include <cstdint>

#include "world/world_tables.h"

namespace orveld {

/// A map change asked for and not yet served: the map number, 0 none.
/// Kept apart from the sprite-set queue, whose count it must not disturb.
extern int32_t pending_map_change;

/// Characters (by index) whose side-panel portrait must be queued again.
extern std::bitset<kCharacterCount> portrait_requests;

/// A character's drawn position (screen pixels of its sprite corner).
struct DrawnPosition {
  int32_t x = 0;
  int32_t y = 0;
};

/// True when the hero is dead (the DEAD bit of its kind).
bool hero_is_dead();
/// The hero's drawn position.
DrawnPosition hero_drawn_position();

/// Puts the party on the current map around its entry cell: the hero on the
/// cell itself when it can be taken, the other living members in formation
/// behind him. A member with no free formation cell holds no cell.
void place_party();

/// Asks for the party's portrait of a character to be queued again.
void request_portrait(int32_t character);

void reset_party();

}  // namespace orveld

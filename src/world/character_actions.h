#pragma once
// Starting a character's actions: stand, walk, recoil, die, shoot, strike
// (the first four also with weapons sheathed).
//
// Starting an action plays its sound, resets the animation and, for a
// walk, claims the next cell of the path at once, so that no two characters
// ever hold one cell. The group updates advance the animation one frame per
// world step and react when it ends.

#include <cstdint>

#include "world/geometry.h"

namespace orveld {

/// Starts action 0..9 (restarting the present one replays its start and its
/// sound). The drawn position returns to the centre of the character's cell.
/// A walk claims the neighbour in direction path[0]; when that cell holds the
/// walker's target the walk becomes a strike, and when it holds anyone else
/// (or lies off the grid) the walker stays at frame 0 and asks to decide.
void set_character_action(int32_t character, int32_t action);

/// Sends the character toward (row, col) with `order` as its whole order
/// byte; 1 when a path was found and the walk started, else 0.
int32_t start_character_walk(int32_t character, Cell dest, uint8_t order);

/// Ends the motion of the present order and asks for a decision; an idle
/// party member other than the hero also goes back to following.
void stop_character(int32_t character);

/// The number of the character's own target when it stands in `cell`, is
/// alive, belongs to another group and the character has an attack order;
/// else 0.
int32_t get_target_in_cell(int32_t character, Cell cell);

}  // namespace orveld

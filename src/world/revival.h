#pragma once
// Bringing the dead back to life.

#include <cstdint>

namespace orveld {

/// Revives a dead character on its own cell, a free neighbour, or a free
/// cell of its group's ground (around the hero for the party and neutral
/// groups), with full health; 0 when no cell was found (it stays dead).
int32_t revive_character(int32_t character);

}  // namespace orveld

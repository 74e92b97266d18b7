#pragma once
// Map changes: the party leaves through an exit zone, or is sent to a map.
// Both only store the request and the arrival point; the game tick serves
// the request at the start of the next tick.

#include <array>
#include <cstdint>

#include "world/world_tables.h"

namespace orveld {

/// One byte per map 1..56 (index map - 1): nonzero for the maps the party
/// knows. The map loading marks each map played and resets the list.
extern std::array<uint8_t, kMapCount> visited_maps;

/// Asks for the party to be taken to `map`, arriving at (row, col) facing
/// `facing`. A later request in the same tick replaces it.
void request_map_change(int32_t map, int32_t row, int32_t col, int32_t facing);

/// Called when a character ends a walk on an exit-zone cell: the hero, or a
/// member standing where the hero was sent, takes the party through the
/// first zone of this map that holds the cell, unless that zone is closed.
void check_map_exit(int32_t character);

}  // namespace orveld

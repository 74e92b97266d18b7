#pragma once
// Group upkeep, spawning and the removal of the dead.

#include <cstdint>

namespace orveld {

/// Removes the dead of the groups on a map.
void remove_dead_characters(int32_t map);

}  // namespace orveld

#pragma once
// Map files and map loading.

#include <array>
#include <cstdint>

#include "world/map_exits.h"  // visited_maps
#include "world/world_tables.h"

namespace orveld {

/// Makes `current_map` the map being played; 0 when it cannot be loaded.
int32_t load_map(int32_t from_save);

void reset_map_loading();

}  // namespace orveld

#pragma once
// Map files and map loading.

#include <array>
#include <cstdint>

#include "world/world_tables.h"

namespace orveld {

/// One byte per map 1..56 (index map - 1): nonzero for the maps the party knows.
extern std::array<uint8_t, kMapCount> visited_maps;

/// Makes `current_map` the map being played; 0 when it cannot be loaded.
int32_t load_map(int32_t from_save);

void reset_map_loading();

}  // namespace orveld

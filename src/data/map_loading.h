#pragma once
// Map files and map loading.

#include <cstdint>

namespace orveld {

/// The map being played, 1..56 (0 before the first map).
extern int32_t current_map;

/// Makes `current_map` the map being played; 0 when it cannot be loaded.
int32_t load_map(int32_t from_save);

void reset_map_loading();

}  // namespace orveld

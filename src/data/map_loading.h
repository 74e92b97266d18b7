#pragma once
// Map files and map loading.

#include <array>
#include <cstdint>

namespace orveld {

/// The map being played, 1..56 (0 before the first map).
extern int32_t current_map;

inline constexpr int32_t kMapCount = 56;

/// One byte per map 1..56 (index map - 1): nonzero for the maps the party knows.
extern std::array<uint8_t, kMapCount> visited_maps;

/// Makes `current_map` the map being played; 0 when it cannot be loaded.
int32_t load_map(int32_t from_save);

void reset_map_loading();

}  // namespace orveld

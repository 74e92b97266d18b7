#pragma once
// The names of the places, as the travel map shows them under the pointer.

#include <array>
#include <cstdint>

#include "world/world_tables.h"  // kMapCount

namespace orveld {

/// Each name's row: code page 866 bytes, NUL-padded.
inline constexpr int kMapNameBytes = 40;

/// The place names by map number - 1.
extern const std::array<std::array<char, kMapNameBytes>, kMapCount> map_names;

/// The name of map `map` (1..56), NUL-ended; "" for a number outside.
const char* map_name(int32_t map);

}  // namespace orveld

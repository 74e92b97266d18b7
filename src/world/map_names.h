#pragma once
// The place names of the 56 maps, shown on the travel map and given to the
// save slots.

#include <array>
#include <cstdint>

namespace orveld {

inline constexpr int32_t kMapNameCount = 56;
/// A row: the name in code page 866, zero-padded.
inline constexpr int32_t kMapNameBytes = 40;

/// Row n - 1 names map n.
extern const std::array<std::array<char, kMapNameBytes>, kMapNameCount> map_names;

/// The name of a map, or "" for a number outside 1 to 56.
const char* map_name(int32_t map);

}  // namespace orveld

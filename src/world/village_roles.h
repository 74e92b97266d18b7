#pragma once
// Villages seen from the world: the village of a map, and the post a
// character holds in its village.

#include <cstdint>

namespace orveld {

inline constexpr int32_t kNoVillage = -1;

/// The first of the villages whose map is `map`, as an index into
/// `villages`; kNoVillage when none is.
int32_t find_village(int32_t map);

/// The post the character holds in the village of its group's map:
/// 1 elder, 2 healer, 3 merchant, 4 smith, 5 voivode (the first slot in that
/// order that it holds), 0 none. A vacant slot is held by nobody.
int32_t get_village_role(int32_t character);

}  // namespace orveld

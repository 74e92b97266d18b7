#pragma once
// The post a character holds in its village.

#include <cstdint>

namespace orveld {

/// The post the character holds in the village of its group's map:
/// 1 elder, 2 healer, 3 merchant, 4 smith, 5 voivode (the first slot in that
/// order that it holds), 0 none. A vacant slot is held by nobody.
int32_t get_village_role(int32_t character);

}  // namespace orveld

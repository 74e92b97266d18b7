#pragma once
// The AI of village groups: villagers, guards and the garrison.

#include <cstdint>

namespace orveld {

/// One world step of a village group.
void update_village_group(int32_t group);

}  // namespace orveld

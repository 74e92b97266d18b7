#pragma once
// The AI of village groups: villagers, guards and the garrison.

#include <cstdint>

namespace orveld {

/// One world step of a village group.
void update_village_group(int32_t group);
/// The mode of a village's group at the village upkeep: 1 when it was set
/// attacking.
int32_t update_village_group_mode(int32_t village);

}  // namespace orveld

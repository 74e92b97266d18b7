#pragma once
// What a village's specialists do at the village upkeep: the healer brews,
// the smith makes and repairs, the voivode trains the garrison.

#include <cstdint>

namespace orveld {

/// The healer's day (a village is an index into `villages`).
void update_village_healer(int32_t village);
/// The smith's work.
void update_village_smith(int32_t village);
/// The garrison's training.
void update_village_training(int32_t village);

}  // namespace orveld

#pragma once
// What a village's specialists do at the village upkeep: the healer brews,
// the smith makes pieces for his stock and hands them to the garrison, the
// voivode trains the garrison.

#include <cstdint>

#include "economy/village_record.h"
#include "world/character_record.h"

namespace orveld {

/// The healer's day (a village is an index into `villages`): the clock
/// grants brews, and the empty shop slots are brewed or mixed in turn.
void update_village_healer(int32_t village);

/// Mixes healer slot b into slot a by the recipes (the healer is the mixer)
/// and moves the result into slot s; b's item is freed whatever the recipe
/// did with it. 1 when both slots held items, else 0 and nothing changes.
int32_t mix_shop_slots(VillageRecord& v, CharacterRecord& healer, int32_t s, int32_t a, int32_t b);

/// The smith's work: a piece for the first empty stock slot he can make, or
/// a full stock offered to the garrison.
void update_village_smith(int32_t village);

/// The garrison's training toward the voivode's values.
void update_village_training(int32_t village);

}  // namespace orveld

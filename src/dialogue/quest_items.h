#pragma once
// The hero's special (quest) items, as the scripts and the rules ask for them.

#include <cstdint>

namespace orveld {

/// The backpack slot + 1 of the hero's first special item of kind
/// `kind_plus_one` - 1; 0 when the hero carries none.
int32_t find_hero_quest_item(int32_t kind_plus_one);

}  // namespace orveld

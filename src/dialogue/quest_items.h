#pragma once
// The hero's special (quest) items, as the scripts and the rules ask for them.

#include <cstdint>

namespace orveld {

/// The backpack slot + 1 of the hero's first special item of kind
/// `kind_plus_one` - 1; 0 when the hero carries none.
int32_t find_hero_quest_item(int32_t kind_plus_one);

/// The hero's first special item of kind `kind_plus_one` - 1 is freed and
/// the backpack closes up behind it: 1; 0 when the hero carries none.
int32_t script_take_quest_item(int32_t kind_plus_one);

/// A new special item of kind `kind_plus_one` - 1 goes to the front of the
/// hero's backpack or, with the backpack full, onto the hero's cell: 1. 0
/// when no item record is free, or when the cell's pile (or the pile table)
/// is full too: the new item is then freed again.
int32_t script_give_quest_item(int32_t kind_plus_one);

}  // namespace orveld

#pragma once
// What the quests ask of the creatures of a map: whether its pack has lost
// any, and whether it is wiped out. Only the first creature group of the map
// in table order is looked at.

#include <cstdint>

namespace orveld {

/// 1 when the first creature group of `map` has fewer members than its
/// target size or any dead member; 0 when it has neither, or the map has no
/// creature group.
int32_t script_has_monster_losses_on_map(int32_t map);

/// 1 when no member of the first creature group of `map` is alive, or the
/// map has no creature group; 0 while one lives.
int32_t script_are_monsters_wiped_out_on_map(int32_t map);

}  // namespace orveld

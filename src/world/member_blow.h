#pragma once
// A party member's blow landing on its target: a miss, an evaded blow, a
// wound or a kill, and what a kill pays the striker and leaves on the body
// (the villagers' kills too).

#include <cstdint>

namespace orveld {

/// The blow of `character` at the living character `target` (indexes) lands.
/// 1 when it killed (the striker then stands), 0 when the strike goes on.
int32_t land_member_blow(int32_t character, int32_t target);

/// A blow of `character` killed `target`: the striker, paid, lets go of its
/// close-in order, and the body leaves loot worth the victim's fighting
/// strength at the striker's level.
void kill_with_loot(int32_t character, int32_t target);

}  // namespace orveld

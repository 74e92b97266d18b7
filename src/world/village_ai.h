#pragma once
// The AI of village groups: in peace the people sheathe their weapons, go
// to their posts and stroll inside the home rectangle; in a fight the
// fighters chase the enemy group while women and children run about.
// Characters are named by index, groups by number, the village is the
// current map's (`current_village`).

#include <cstdint>

namespace orveld {

/// Sets ORDER_THINK and, after a recoil or a blow or when that is now its
/// only order, starts the stand action of the character's stance. A
/// shooting villager goes on shooting.
void request_villager_decision(int32_t character);

/// One world step of a village group.
void update_village_group(int32_t group);

/// 1 when it asked for a new decision, 0 when the action goes on.
int32_t update_villager_chase(int32_t character);

/// 1 when the member's action is to be carried out in this world step.
int32_t decide_villager_action(int32_t character);

/// A free cell strictly inside the home rectangle, near the character, as
/// its destination (with ORDER_MOVE and ORDER_THINK); false after ten tries.
bool pick_wander_destination(int32_t character);

/// The mode of a village's group at the village upkeep: 1 when it was set
/// attacking.
int32_t update_village_group_mode(int32_t village);

}  // namespace orveld

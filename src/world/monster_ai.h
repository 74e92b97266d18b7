#pragma once
// The AI of creature groups: guarding, alarm, chase, flight and the return
// home, by creature kind; and the searches for targets that the party's
// members use too. Characters are named by index, groups by number; kNone
// answers "none found". What the AI asks of characters and groups (a
// living target, the rectangles) is in world/monster_targets.h.

#include <cstdint>

namespace orveld {

inline constexpr int32_t kNone = -1;

/// Sets ORDER_THINK and, where the action in progress allows, starts the
/// stand action of the character's stance.
void request_monster_decision(int32_t character);

/// One world step of a creature group.
void update_monster_group(int32_t group);

/// 1 when it asked for a new decision, 0 when the action goes on.
int32_t update_monster_chase(int32_t character);

/// 1 when the member's action is to be carried out in this world step.
int32_t decide_monster_action(int32_t character);

/// The mode machine of a creature group; 1 when it set mode 1 or 0x20.
int32_t update_monster_group_mode(int32_t group);

// Target searches.
int32_t find_nearest_hostile_group(int32_t group);
int32_t find_member_with_target(int32_t own_group);
int32_t find_nearest_group_member(int32_t group, int32_t character);
int32_t find_nearest_untargeted_member(int32_t enemy_group, int32_t own_group, int32_t character);

/// Called when a member of the group is hit.
void alarm_group(int32_t group);

/// A place to flee to, as offsets from the character's cell; false when none.
bool pick_flee_offset(int32_t character, int32_t& row_offset, int32_t& col_offset);

}  // namespace orveld

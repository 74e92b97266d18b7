#pragma once
// Group upkeep, spawning and the removal of the dead.

#include <array>
#include <cstdint>

namespace orveld {

/// How a creature group of kind 'A' to 'P' grows and repays its credit.
struct GroupKindGrowth {
  int16_t credit_step;    // credit that one spawned member repays
  int16_t growth_period;  // upkeep steps between two growths of the target size
};

inline constexpr uint8_t kFirstGrowingKind = 'A';
inline constexpr uint8_t kLastGrowingKind = 'P';

inline constexpr std::array<GroupKindGrowth, 16> group_kind_growth = {{
    {1440, 3600}, {2880, 6000}, {4800, 12000}, {3600, 9000}, {2400, 6000}, {2400, 3600},
    {3600, 7200}, {2400, 3600}, {2400, 4800}, {2400, 6000}, {1800, 5400}, {2400, 5400},
    {1920, 3600}, {3600, 3600}, {2880, 4800}, {3600, 4800},
}};

/// True for the creature group kinds that grow and owe members.
constexpr bool is_growing_kind(uint8_t kind) {
  return kind >= kFirstGrowingKind && kind <= kLastGrowingKind;
}

/// Makes the record after the group's last member a new member, averaged
/// from the members, and places it in the group's territory: its index, or
/// -1 when there is no record for it or no free cell (`member_count` then
/// stays). The caller keeps within the group's capacity.
int32_t spawn_group_member(int32_t group);

/// Every 16th world step for a creature group on any map: the target size
/// grows toward the capacity, the reinforcement credit falls while the group
/// is short of it, and its members get their upkeep.
void update_monster_group_upkeep(int32_t group);
/// The upkeep of a member at every 16th world step, for a living one only:
/// poison takes its hit points (and, on the current map, kills with loot),
/// and a timed effect counts down and at its end gives the saved bases back.
/// A party member asks for its portrait after poison, and for its portrait,
/// sheet and strip at the end of an effect.
void update_member_upkeep(int32_t character);

/// When the party leaves a map: the dead of its groups leave them for good,
/// their items freed and the later members moved down; a village group left
/// without an elder names a new one.
void remove_dead_characters(int32_t map);

}  // namespace orveld

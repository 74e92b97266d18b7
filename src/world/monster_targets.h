#pragma once
// What the creature AI asks of characters and groups: whether a character stands inside a group's rectangles, and the
// party's presence there. The four target searches themselves are declared
// with the rest of the AI in world/monster_ai.h.

#include <cstdint>

#include "world/character_record.h"
#include "world/geometry.h"
#include "world/group_record.h"

namespace orveld {

/// The group record of a group number from the data; null outside the table.
GroupRecord* group_record(int32_t group);

/// Inside the inclusive home or guard rectangle of a group.
bool inside_home(const CharacterRecord& c, const GroupRecord& g);
bool inside_guard(const CharacterRecord& c, const GroupRecord& g);

/// Whether one of the party's members is alive inside the rectangle.
bool party_member_inside_home(const GroupRecord& g);
bool party_member_inside_guard(const GroupRecord& g);

/// A cell on the grid with no occupant. A cell off the grid is never read
/// and counts as taken, so that no walk is ever asked for off the map.
bool is_free_cell(Cell c);

/// The hero's group number; kNone when the hero lies outside the table.
int32_t hero_group();

}  // namespace orveld

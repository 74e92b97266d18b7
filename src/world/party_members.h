#pragma once
// The members of a group: `member_count` consecutive records of
// `characters`. The party's begin with the hero's, any other group's at its
// `first_member`.

#include <cstdint>

namespace orveld {

/// Character indexes first .. end - 1.
struct CharacterRange {
  int32_t first = 0;
  int32_t end = 0;
};

/// The party's members, cut at the end of the table (the count comes from
/// the data); empty when the hero or the party group lies outside its table.
CharacterRange party_members();

/// A group's members, cut at the end of the table; empty for a group outside
/// its table or with a first member outside it.
CharacterRange group_members(int32_t group);

/// Whether a group is in use (kind not 0) and on the current map: the groups
/// the world step moves and the world view draws.
bool group_on_current_map(int32_t group);

}  // namespace orveld

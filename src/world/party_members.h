#pragma once
// The party's members: the party group's `member_count` records of
// `characters`, beginning with the hero's.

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

}  // namespace orveld

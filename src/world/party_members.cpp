/*
 * Turns the group table into ranges of character indexes, cut at the table's end, and tells
 * whether a group is in use on the current map.
 */
#include "world/party_members.h"

#include <algorithm>

#include "world/world_tables.h"

namespace orveld {

CharacterRange party_members() {
  if (hero < 0 || hero >= kCharacterCount || party_group < 0 || party_group >= kGroupCount)
    return {};
  // For example, with the hero two records before the table's end and five members, the range
  // holds only two characters.
  return {hero, std::min<int32_t>(hero + groups[party_group].member_count, kCharacterCount)};
}

CharacterRange group_members(int32_t group) {
  if (group < 0 || group >= kGroupCount) return {};
  const GroupRecord& g = groups[group];
  if (g.first_member < 0 || g.first_member >= kCharacterCount) return {};
  return {g.first_member, std::min<int32_t>(g.first_member + g.member_count, kCharacterCount)};
}

bool group_on_current_map(int32_t group) {
  return group >= 0 && group < kGroupCount && groups[group].kind != GROUP_UNUSED &&
         groups[group].map == current_map;
}

}  // namespace orveld

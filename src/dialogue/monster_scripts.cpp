/*
 * Quest tests on the creatures of a map, read from the group table. first_creature_group takes the
 * lowest-numbered group on the map with the creature bit. any_member runs a test over that group's
 * member range.
 */
#include "dialogue/monster_scripts.h"

#include "world/party_members.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

constexpr int32_t kNoGroup = -1;

int32_t first_creature_group(int32_t map) {
  for (int32_t g = 0; g < kGroupCount; ++g)
    if (groups[g].map == map && (groups[g].kind & CREATURE_GROUP)) return g;
  return kNoGroup;
}

template <typename Test>
bool any_member(int32_t group, Test test) {
  const CharacterRange members = group_members(group);
  for (int32_t i = members.first; i < members.end; ++i)
    if (test(characters[i])) return true;
  return false;
}

}  // namespace

int32_t script_has_monster_losses_on_map(int32_t map) {
  const int32_t g = first_creature_group(map);
  if (g == kNoGroup) return 0;
  // Losses count two ways: members gone below the target size, or records still present but dead.
  return groups[g].member_count < groups[g].target_size || any_member(g, is_dead);
}

int32_t script_are_monsters_wiped_out_on_map(int32_t map) {
  const int32_t g = first_creature_group(map);
  return g == kNoGroup || !any_member(g, is_alive);
}

}  // namespace orveld

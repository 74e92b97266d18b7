// The dead of a map leave their groups for good when the party leaves it;
// a village that lost its elder names a new one.

#include "economy/economy_tables.h"
#include "economy/group_upkeep.h"
#include "economy/money_flows.h"
#include "world/character_actions.h"
#include "world/character_items.h"
#include "world/party_members.h"
#include "world/record_moves.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

constexpr int32_t kPeopleBodySets = 3;  // body sets 0 to 2 are the peoples

// The village of `map` whose group this is; kNoVillage when none.
int32_t village_of_group(int32_t group, int32_t map) {
  for (int32_t v = 0; v < kVillageCount; ++v)
    if (villages[v].map == map && villages[v].group == group) return v;
  return kNoVillage;
}

bool may_become_elder(int32_t character) {
  const CharacterRecord& c = characters[character];
  return c.body_set < kPeopleBodySets && craft_of(c) == CRAFT_NONE &&
         get_village_role(character) == 0;
}

// The first person of the group without training and without a role takes
// a vacant elder's slot.
void name_new_elder(int32_t group, int32_t map) {
  const int32_t v = village_of_group(group, map);
  if (v == kNoVillage) return;
  RoleSlot& elder = villages[v].roles[ROLE_ELDER];
  if (elder.holder != 0) return;
  const CharacterRange members = group_members(group);
  for (int32_t i = members.first; i < members.end; ++i) {
    if (!may_become_elder(i)) continue;
    elder.holder = static_cast<uint16_t>(i);
    CharacterRecord& c = characters[i];
    c.dialogue = elder.dialogue;
    c.orders = 0;
    stop_character(i);
    return;
  }
}

}  // namespace

void remove_dead_characters(int32_t map) {
  for (int32_t g = 0; g < kGroupCount; ++g) {
    if (groups[g].kind == GROUP_UNUSED || groups[g].map != map) continue;
    // The next member moves into a removed one's place and is looked at next.
    for (int32_t i = group_members(g).first; i < group_members(g).end;) {
      if (!is_dead(characters[i])) {
        ++i;
        continue;
      }
      free_character_items(characters[i]);
      note_money_flow(MONEY_DEAD_REMOVED, -int64_t{characters[i].money});
      remove_character_record(g, i);
    }
    name_new_elder(g, map);
  }
}

}  // namespace orveld

#include "world/group_update.h"

#include "world/decision_budget.h"
#include "world/member_step.h"
#include "world/monster_ai.h"
#include "world/village_ai.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

// The members run by the member rules, in order. A member range read from
// a file is cut to the character table.
void update_members(int32_t group) {
  const GroupRecord& g = groups[group];
  const int32_t first = g.first_member;
  for (int32_t n = 0; n < g.member_count; ++n) {
    const int32_t member = first + n;
    if (member < 0 || member >= kCharacterCount) continue;
    update_member(group, member);
  }
}

}  // namespace

void update_groups() {
  ai_searches_this_tick = 0;
  const int32_t marker = last_decided;
  for (int32_t group = 0; group < kGroupCount; ++group) {
    const GroupRecord& g = groups[group];
    if (g.kind == GROUP_UNUSED || g.map != current_map) continue;
    if (g.kind & CREATURE_GROUP)
      update_monster_group(group);
    else if (g.kind & VILLAGE_GROUP)
      update_village_group(group);
    else
      update_members(group);
  }
  // Nobody new decided: the next step hands out decisions from the first
  // character again, so that no one waits for ever behind the marker.
  if (last_decided == marker) last_decided = kNoCharacter;
}

}  // namespace orveld

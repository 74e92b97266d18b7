#pragma once
// A village's people: who counts for its defence, its building work and its
// surrender, and how its specialists and shops see them: the holders of its
// roles, the members of its group, and the culture whose columns of the
// equipment rows its smith makes and its merchant leaves to foreigners.
//
// Every index here comes from the world file or a saved game, so each is
// looked up within its table: a role holder or a group past it counts as
// none.

#include <cstdint>

#include "economy/village_record.h"
#include "world/character_record.h"
#include "world/world_tables.h"

namespace orveld {

/// Body sets 0 to 2 are the three peoples; higher sets are creatures.
inline constexpr uint8_t kPeopleBodySets = 3;

/// A living person of the village: a defender.
constexpr bool is_defender(const CharacterRecord& c) { return is_alive(c) && c.body_set < kPeopleBodySets; }

/// The record of a village (an index into `villages`), or null past the table.
VillageRecord* find_village_record(int32_t village);

/// The holder of a role, or null while the slot is vacant (holder 0).
CharacterRecord* find_role_holder(const VillageRecord& v, VillageRole role);

/// The village's group, or null for a group byte past the table.
const GroupRecord* find_village_group(const VillageRecord& v);

/// The culture of its people: the low two bits of its group's kind; 0
/// without a group.
int32_t village_culture(const VillageRecord& v);

/// Calls f(index) for every member of the village group in order, the dead
/// included; records past the character table are left out.
template <typename F>
void for_each_village_member(const VillageRecord& v, F&& f) {
  const GroupRecord* g = find_village_group(v);
  if (g == nullptr) return;
  for (int32_t m = 0; m < g->member_count; ++m) {
    const int32_t index = g->first_member + m;
    if (index >= 0 && index < kCharacterCount) f(index);
  }
}

/// The equipment column of culture (x + 1) mod 3: called with a village's
/// culture - 1 it gives the village's own column, with the culture and the
/// culture + 1 the two others.
int32_t get_culture_column(int32_t x);

/// The column of a randomly drawn culture other than `culture`.
int32_t pick_foreign_culture(int32_t culture);

}  // namespace orveld

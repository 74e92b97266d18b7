#pragma once
// What the quests test and change in the village of the current map and in
// the character talked to: the village's flags, treasury and specialists,
// its free people, the party's room, and the interlocutor's standing.
// Outside a village every village test fails and every village change is
// refused (0).

#include <cstdint>

#include "economy/village_record.h"

namespace orveld {

/// The interlocutor's group turns on the party; a village group's village
/// turns hostile too. 1; 0 without an interlocutor or with a group byte past
/// the table.
int32_t script_make_interlocutor_group_hostile();

int32_t script_is_in_village();
int32_t script_has_village_income();
/// In a village: it becomes the prince's again, with an empty treasury and
/// its income week started afresh: 1.
int32_t script_reset_village_flags();

/// In a village with the flag.
int32_t has_village_flag(uint8_t flag);
int32_t has_village_flag_10();
int32_t script_has_village_flag_20();

/// In a village whose role slot is held.
int32_t has_village_role_holder(VillageRole role);
template <VillageRole Role>
int32_t script_has_village_role() { return has_village_role_holder(Role); }

/// The first member of the village group, in record order, that is a
/// living person, not in training and holding no post; kNoCharacter when
/// none is.
int32_t find_free_villager(const VillageRecord& v);

/// In a village with a living person of its group that is not in training
/// and holds no post; an independent village lends none to a hero with less
/// than 100.
int32_t script_has_free_villager();

/// The party's target size becomes the hero's charisma rank (also when
/// only asked): 1 when the party has at least that many members.
int32_t script_is_party_full();

int32_t script_is_interlocutor_in_party();
int32_t script_is_interlocutor_badly_wounded();
int32_t is_interlocutor_level_4_or_more();
int32_t script_is_interlocutor_training();

}  // namespace orveld

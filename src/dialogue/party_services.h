#pragma once
// The services of a village sold in conversations and the moves of people
// between the party and a village: specialists hired from the party and
// settled, apprentices taken and joining the party, healing, repair, and a
// character leaving the world. Record moves go through world/record_moves.h,
// so that every reference to a moved record follows it.

#include <cstdint>

namespace orveld {

/// A member of its group moves to `group`: a copy joins it after its last
/// member, following its leader and asking to decide with no step pending,
/// and the original record leaves its old group. The copy's index;
/// kNoCharacter when the character is not a member of its group or `group`
/// has no room. A move into or out of the party asks for the side panel.
int32_t move_character_to_group(int32_t character, int32_t group);

/// The party position (1 up) of the first living member other than the hero
/// fit for role 1 healer, 2 merchant, 3 smith or 4 voivode: trained in that
/// craft, or skilled enough; 0 when none is.
int32_t find_party_member_for_role(int32_t role);
/// 1 when a member is fit for the role (its position).
template <int32_t Role>
int32_t script_has_party_specialist() { return find_party_member_for_role(Role); }

/// A fit party member leaves the party to hold the vacant role slot of the
/// village and walks to its post: 1; 0 outside a village, with the slot
/// held, with nobody fit, or with no room in the village group.
int32_t assign_party_member_to_role(int32_t role);
template <int32_t Role>
int32_t script_assign_specialist() { return assign_party_member_to_role(Role); }

/// The interlocutor, a party member other than the hero, leaves the party
/// to live in the village (its elder when it has none): 1; else 0.
int32_t script_settle_interlocutor();

/// The interlocutor, a specialist of the village, takes its first free
/// villager as apprentice: 1; else 0.
int32_t script_take_apprentice();
/// The interlocutor ends its apprenticeship with the skill learned and joins
/// the party: 1; 0 when the party has no room (the skill is learned all the
/// same), the interlocutor is not a member of its group or is the hero.
int32_t script_finish_apprenticeship();

/// The interlocutor heals the hero, or every living party member, and
/// learns from it: 1.
int32_t script_heal_hero();
int32_t script_heal_party();
/// The interlocutor repairs the weapons and armour of the living party
/// members and learns from it: 1.
int32_t script_repair_party_weapons();

/// The interlocutor leaves the world with its items: 1; 0 for the hero or
/// a character that is not a member of its group.
int32_t script_remove_interlocutor();

}  // namespace orveld

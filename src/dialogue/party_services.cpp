/*
 * Moves characters between groups and fills village posts from the party. Every move goes through
 * move_character_to_group, which appends a copy to the target group, removes the original and
 * repairs the interlocutor index; settle and assign_party_member_to_role build on it. Party
 * positions count from the party's first record, which is never chosen. Any change to the party's
 * membership asks for the side panel through dialogue_requests.
 */
#include "dialogue/party_services.h"

#include "dialogue/dialogue_requests.h"
#include "dialogue/script_context.h"
#include "economy/exchange.h"
#include "world/character_actions.h"
#include "world/character_items.h"
#include "world/party_members.h"
#include "world/path_search.h"
#include "world/record_moves.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

constexpr uint8_t kJoinedOrders = ORDER_FOLLOW | ORDER_THINK;
constexpr int32_t kFirstCraftRole = ROLE_HEALER;
constexpr int32_t kLastCraftRole = ROLE_VOIVODE;


// Skilled enough for a role without training in its craft.
bool is_fit_for(const CharacterRecord& c, int32_t role) {
  // Thresholds are strict: a smith needs smithing 5 or more; any other role in range, such as the
  // voivode, needs strength and melee both above 10.
  switch (role) {
    case ROLE_HEALER: return c.healing_skill > 100;
    case ROLE_MERCHANT: return c.trade_skill > 30;
    case ROLE_SMITH: return c.smithing_skill > 4;
    default: return c.strength > 10 && c.melee_skill > 10;
  }
}

void request_side_panel() { dialogue_requests |= DIALOGUE_REQUEST_SIDE_PANEL; }

bool is_member(int32_t character, int32_t group) {
  const CharacterRange members = group_members(group);
  // Range and stored group must agree: a record inside the range but naming another group is not a
  // member.
  return character >= members.first && character < members.end && characters[character].group == group;
}

// A party member leaves the party for the village; the village's vacant
// elder slot goes to it. The settled record's index, or kNoCharacter.
int32_t settle(int32_t member) {
  VillageRecord* v = current_village_record();
  if (v == nullptr) return kNoCharacter;
  const int32_t settled = move_character_to_group(member, v->group);
  if (settled == kNoCharacter) return kNoCharacter;
  RoleSlot& elder = v->roles[ROLE_ELDER];
  // A holder of 0 marks the elder slot vacant; only then does the settled record take it, with the
  // elder's dialogue, no orders and no craft.
  if (elder.holder == 0) {
    CharacterRecord& c = characters[settled];
    elder.holder = static_cast<uint16_t>(settled);
    c.dialogue = elder.dialogue;
    c.orders = 0;
    clear_craft(c);
    stop_character(settled);
  }
  return settled;
}

}  // namespace

int32_t move_character_to_group(int32_t character, int32_t group) {
  if (character < 0 || character >= kCharacterCount) return kNoCharacter;
  const int32_t from = characters[character].group;
  if (!is_member(character, from)) return kNoCharacter;
  // The copy is appended before the original is removed, so a full target group fails with nothing
  // moved.
  int32_t copy = append_character_copy(character, group);
  if (copy == kNoCharacter) return kNoCharacter;
  // Whether the mover is the interlocutor is read before the removal can change indices.
  const bool talking = interlocutor == character;
  remove_character_record(from, character);
  if (from == group) --copy;  // the copy was a later member of the same group
  CharacterRecord& c = characters[copy];
  c.orders = kJoinedOrders;
  c.path[1] = DIR_NONE;
  // The conversation goes on with the same person in its new record.
  if (talking) interlocutor = copy;
  if (from == party_group || group == party_group) request_side_panel();
  return copy;
}

int32_t find_party_member_for_role(int32_t role) {
  if (role < kFirstCraftRole || role > kLastCraftRole) return 0;
  const CharacterRange party = party_members();
  // Starting at party.first + 1 skips the first record, and i - party.first gives a position from
  // 1, so 0 can mean none. Example: party records 40 to 44 with record 42 fit give position 2.
  for (int32_t i = party.first + 1; i < party.end; ++i) {
    const CharacterRecord& c = characters[i];
    if (!is_dead(c) && (craft_of(c) == role || is_fit_for(c, role))) return i - party.first;
  }
  return 0;
}

int32_t assign_party_member_to_role(int32_t role) {
  VillageRecord* v = current_village_record();
  // Roles outside the healer-to-voivode range and an occupied slot are refused before any party
  // member is moved.
  if (v == nullptr || role < kFirstCraftRole || role > kLastCraftRole || v->roles[role].holder != 0) return 0;
  const int32_t position = find_party_member_for_role(role);
  if (position == 0) return 0;
  // The position is turned back into a record index; settle answers the record's new index in the
  // village group, which is what the post must store.
  const int32_t settled = settle(party_members().first + position);
  if (settled == kNoCharacter) return 0;
  CharacterRecord& c = characters[settled];
  RoleSlot& post = v->roles[role];
  clear_craft(c);
  c.dialogue = post.dialogue;
  c.dest_row = post.row;
  c.dest_col = post.col;
  c.flags &= static_cast<uint8_t>(~ARMED);
  post.holder = static_cast<uint16_t>(settled);
  // With a path to the post the member walks there unarmed; without one it stops where it stands.
  if (find_path(c) > 0) {
    c.orders = ORDER_MOVE;
    set_character_action(settled, ACTION_WALK_UNARMED);
  } else {
    stop_character(settled);
  }
  return 1;
}

int32_t script_settle_interlocutor() {
  // Only a party member other than the hero can settle: a villager's record
  // would be moved out of its own group's run.
  const CharacterRange party = party_members();
  // party.first is excluded, so the party's first record can never settle.
  if (interlocutor <= party.first || interlocutor >= party.end) return 0;
  return settle(interlocutor) != kNoCharacter;
}

int32_t script_remove_interlocutor() {
  CharacterRecord* c = interlocutor_record();
  if (c == nullptr || interlocutor == hero) return 0;
  const int32_t leaving = interlocutor;
  const int32_t from = c->group;
  if (!is_member(leaving, from)) return 0;
  // The items are freed while the record still lists them, before the record is removed.
  free_character_items(*c);
  remove_character_record(from, leaving);
  if (from == party_group) request_side_panel();
  return 1;
}

}  // namespace orveld

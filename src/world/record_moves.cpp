#include "world/record_moves.h"

#include <algorithm>
#include <bitset>

#include "economy/economy_tables.h"
#include "economy/exchange.h"
#include "economy/hand.h"
#include "world/cell_grid.h"
#include "world/character_values.h"
#include "world/missiles.h"
#include "world/party.h"
#include "world/party_members.h"
#include "world/selection.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

// Record `removed` leaves; the records after it up to `end` (one past the
// group's last member) move down by one.
struct RecordShift {
  int32_t removed;
  int32_t end;

  bool moves(int32_t index) const { return index > removed && index < end; }
  // An index after the shift; kNoCharacter for the removed record.
  int32_t index(int32_t i) const {
    if (i == removed) return kNoCharacter;
    return moves(i) ? i - 1 : i;
  }
  // A character number (index + 1, 0 none) after the shift; 0 for the
  // removed record. Numbers below 1 (none, a map object) stay.
  int32_t number(int32_t n) const {
    if (n < 1) return n;
    const int32_t i = index(n - 1);
    return i == kNoCharacter ? 0 : i + 1;
  }
};

// The cell the character stands on names record `to`, when it named `from`:
// a member that holds no cell leaves the grid alone.
void rename_cell(const CharacterRecord& c, int32_t from, int32_t to) {
  const Cell cell{c.row, c.col};
  if (!is_cell_on_grid(cell) || cell_occupant(cell) != character_number(from)) return;
  vacate_cell(cell, character_number(from));
  occupy_cell(cell, character_number(to));
}

void follow_in_selection(const RecordShift& s) {
  auto kept = selection.begin();
  for (const int32_t entry : selection)
    if (entry != s.removed) *kept++ = s.index(entry);
  std::fill(kept, selection.end(), kNoCharacter);
  selected_character = s.number(selected_character);
  strip_character = s.number(strip_character);
  remembered_strip_character = s.number(remembered_strip_character);
}

template <size_t N>
void follow_in_requests(std::bitset<N>& requests, const RecordShift& s) {
  for (auto i = static_cast<size_t>(s.removed); i + 1 < static_cast<size_t>(s.end); ++i)
    requests[i] = requests[i + 1];
  requests[static_cast<size_t>(s.end) - 1] = false;
}

// An arrow whose shooter left the world is dropped, as a missile that ends.
void follow_in_missiles(const RecordShift& s) {
  int32_t kept = 0;
  const int32_t count = std::clamp(missile_count, 0, kMissileCapacity);
  for (int32_t m = 0; m < count; ++m) {
    MissileRecord& missile = missiles[m];
    if (missile.shooter == s.removed) continue;
    missile.shooter = static_cast<uint16_t>(s.index(missile.shooter));
    missiles[kept++] = missile;
  }
  missile_count = kept;
}

// The arrows a character shot are its copy's.
void pass_missiles_to_copy(int32_t character, int32_t copy) {
  const int32_t count = std::clamp(missile_count, 0, kMissileCapacity);
  for (int32_t m = 0; m < count; ++m)
    if (missiles[m].shooter == character) missiles[m].shooter = static_cast<uint16_t>(copy);
}

void follow_in_role_slots(const RecordShift& s) {
  for (VillageRecord& v : villages) {
    if (v.map == 0) continue;  // a record not in use
    for (RoleSlot& role : v.roles) {
      // Holder 0 is a vacant slot, not the record at index 0.
      if (role.holder == 0) continue;
      const int32_t holder = s.index(role.holder);
      role.holder = static_cast<uint16_t>(holder == kNoCharacter ? 0 : holder);
    }
  }
}

void follow_everywhere(const RecordShift& s) {
  for (CharacterRecord& c : characters) c.target = static_cast<int16_t>(s.number(c.target));
  follow_in_selection(s);
  follow_in_requests(portrait_requests, s);
  follow_in_requests(developed_characters, s);
  follow_in_missiles(s);
  follow_in_role_slots(s);
  if (interlocutor != kNoCharacter) interlocutor = s.index(interlocutor);
  // An item held from the removed record goes back to the hero.
  if (held_item_source == s.removed) held_item_source = hero;
  held_item_source = s.index(held_item_source);
  if (s.moves(hero)) hero = s.index(hero);
  // The decision turn keeps its place: the record now at the removed one's
  // index has not decided yet.
  if (last_decided >= s.removed && last_decided < s.end) --last_decided;
}

}  // namespace

int32_t append_character_copy(int32_t character, int32_t group) {
  if (character < 0 || character >= kCharacterCount || group < 0 || group >= kGroupCount)
    return kNoCharacter;
  GroupRecord& g = groups[group];
  const int32_t index = g.first_member + g.member_count;
  if (g.first_member < 0 || g.member_count >= g.capacity || index >= kCharacterCount) return kNoCharacter;
  CharacterRecord& copy = characters[index];
  copy = characters[character];
  copy.group = static_cast<uint8_t>(group);
  ++g.member_count;
  if (group_on_current_map(group)) rename_cell(copy, character, index);
  pass_missiles_to_copy(character, index);
  return index;
}

void remove_character_record(int32_t group, int32_t character) {
  const CharacterRange members = group_members(group);
  if (character < members.first || character >= members.end) return;
  const bool on_map = group_on_current_map(group);
  const CharacterRecord& leaving = characters[character];
  if (on_map) vacate_cell({leaving.row, leaving.col}, character_number(character));
  for (int32_t i = character + 1; i < members.end; ++i) {
    characters[i - 1] = characters[i];
    if (on_map) rename_cell(characters[i - 1], i, i - 1);
  }
  --groups[group].member_count;
  follow_everywhere({character, members.end});
}

}  // namespace orveld

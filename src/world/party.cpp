#include "world/party.h"

#include <algorithm>

#include "common/random.h"
#include "common/state_registry.h"
#include "world/cell_grid.h"
#include "world/character_actions.h"
#include "world/formation.h"
#include "world/party_members.h"

namespace orveld {

int32_t pending_map_change = 0;
std::bitset<kCharacterCount> portrait_requests;

namespace {

// The part of the orders that survives being put down on a map.
constexpr uint8_t kOrdersKeptOnPlacement = 0xF0;
// The formation tries six entries of each of the eight directions.
constexpr int32_t kPlacementEntries = 6;

// The placement's common part: the character stands on `cell`, facing the
// way the party arrives, with nothing left of its walk.
void put_down(int32_t index, Cell cell, int32_t facing) {
  CharacterRecord& c = characters[index];
  c.facing = static_cast<int8_t>(facing);
  c.row = c.dest_row = static_cast<uint16_t>(cell.row);
  c.col = c.dest_col = static_cast<uint16_t>(cell.col);
  c.orders &= kOrdersKeptOnPlacement;
  c.path[0] = DIR_NONE;
  occupy_cell(cell, character_number(index));
}

// Cells on the map's rim are never used: a character there could not step
// around.
bool is_free_inner_cell(Cell c) {
  return c.row > 0 && c.row < kGridRows - 1 && c.col > 0 && c.col < kGridCols - 1 &&
         cell_occupant(c) == 0;
}

// A member takes the first free cell of the formation behind the hero,
// starting one wedge either side of straight behind; false when all 48 are taken.
bool place_in_formation(int32_t index, Cell entry, int32_t facing) {
  // A facing from the data beyond 0..7 must not index the table.
  int32_t direction = opposite_direction(characters[hero].facing & 7);
  if (random_next() % 2 != 0) direction = (direction + 7) % 8;
  for (int32_t turn = 0; turn < 8; ++turn, direction = (direction + 1) % 8) {
    const int32_t first = random_next() % kPlacementEntries;
    for (int32_t k = 0; k < kPlacementEntries; ++k) {
      const Cell cell = formation_cell(entry, direction, (first + k) % kPlacementEntries);
      if (!is_free_inner_cell(cell)) continue;
      put_down(index, cell, facing);
      characters[index].action = ACTION_PLACED;
      stop_character(index);
      return true;
    }
  }
  return false;
}

}  // namespace

bool hero_is_dead() { return is_dead(characters[hero]); }

DrawnPosition hero_drawn_position() {
  const CharacterRecord& c = characters[hero];
  return {c.draw_x, c.draw_y};
}

void place_party() {
  if (party_group < 0 || party_group >= kGroupCount) return;  // damaged data places nobody
  GroupRecord& party = groups[party_group];
  const Cell entry{party.home_row_min, party.home_col_min};
  // The facing is the low byte of its field; only 0..7 are directions.
  const int32_t facing = static_cast<int8_t>(party.home_row_max & 0xFF) & 7;
  const CharacterRange members = party_members();

  if (party.map == current_map) {
    for (int32_t i = members.first; i < members.end; ++i)
      if (is_alive(characters[i])) vacate_cell(cell_of(characters[i]), character_number(i));
  } else {
    party.map = static_cast<uint8_t>(current_map);
  }

  int32_t next = members.first;
  if (is_free_inner_cell(entry)) {
    CharacterRecord& h = characters[hero];
    put_down(hero, entry, facing);
    set_character_action(hero, (h.flags & ARMED) ? ACTION_STAND : ACTION_STAND_UNARMED);
    next = hero + 1;
  }
  for (int32_t i = next; i < members.end; ++i)
    if (is_alive(characters[i])) place_in_formation(i, entry, facing);
}

void request_portrait(int32_t character) {
  if (character >= 0 && character < kCharacterCount)
    portrait_requests.set(static_cast<size_t>(character));
}

void reset_party() {
  pending_map_change = 0;
  portrait_requests.reset();
}

namespace {

void digest_state(StateDigest& d) {
  d.add(pending_map_change);
  for (size_t i = 0; i < portrait_requests.size(); ++i)
    if (portrait_requests.test(i)) d.add(i);
}

const StateEntry kState{"party", reset_party, digest_state};

}  // namespace

}  // namespace orveld

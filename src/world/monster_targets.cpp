/*
 * Answers the creature AI's questions about characters and groups: a bounds-checked group lookup,
 * whether a character stands inside a group's inclusive home or guard rectangle, whether a living
 * party member does, and the target searches. The member searches walk a group's member range and
 * keep the living member nearest by cell distance, the earlier one on a tie.
 * find_nearest_hostile_group instead scans every other group on the current map around the
 * searching group's first member. Characters are passed by index, while targets are compared as
 * character numbers.
 */
#include "world/monster_targets.h"

#include <limits>

#include "world/cell_grid.h"
#include "world/geometry.h"
#include "world/monster_ai.h"
#include "world/party_members.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

// Both bounds are inclusive on each axis, so a rectangle with a minimum above its maximum holds
// nobody.
bool inside(const CharacterRecord& c, int32_t row_min, int32_t row_max, int32_t col_min,
            int32_t col_max) {
  return c.row >= row_min && c.row <= row_max && c.col >= col_min && c.col <= col_max;
}

// Generic over the test so that the home and guard checks share one loop; dead party members never
// count.
template <typename Inside>
bool party_member_inside(Inside&& test) {
  const CharacterRange party = party_members();
  for (int32_t i = party.first; i < party.end; ++i) {
    if (is_alive(characters[i]) && test(characters[i])) return true;
  }
  return false;
}

// Whether a living member of `own_group` chases the character (by index).
bool chased_by_group(int32_t own_group, int32_t character) {
  const CharacterRange own = group_members(own_group);
  for (int32_t i = own.first; i < own.end; ++i) {
    const CharacterRecord& m = characters[i];
    // The target field holds a character number, so the index is converted before comparing.
    if (is_alive(m) && (m.orders & ORDER_CHASE) != 0 && m.target == character_number(character)) {
      return true;
    }
  }
  return false;
}

// The living member of `group` nearest to `character` that `eligible`
// accepts; the earlier member on equal distance.
template <typename Eligible>
int32_t nearest_member(int32_t group, int32_t character, Eligible&& eligible) {
  // An index outside the character table answers kNone before any record is read.
  if (character < 0 || character >= kCharacterCount) return kNone;
  const Cell from = cell_of(characters[character]);
  const CharacterRange members = group_members(group);
  int32_t best = kNone;
  // Starting at the largest int lets the first eligible member always win; with none eligible,
  // kNone comes back.
  int32_t best_distance = std::numeric_limits<int32_t>::max();
  for (int32_t i = members.first; i < members.end; ++i) {
    if (!is_alive(characters[i]) || !eligible(i)) continue;
    const int32_t d = get_cell_distance(cell_of(characters[i]), from);
    if (d < best_distance) {
      best = i;
      best_distance = d;
    }
  }
  return best;
}

struct Rectangle {
  int32_t row_min, row_max, col_min, col_max;
};

// Where a group that is no creature group looks for enemies.
Rectangle search_rectangle(const GroupRecord& g, const CharacterRecord& leader) {
  // A group that does not roam searches its home rectangle. A roaming one searches a box of one
  // and a half view spans each way around its leader: with 10 visible rows, rows is 15, so a
  // leader on row 40 searches rows 25 to 55.
  if ((g.kind & ROAMING) == 0) {
    return {g.home_row_min, g.home_row_max, g.home_col_min, g.home_col_max};
  }
  const int32_t rows = visible_tile_rows + visible_tile_rows / 2;
  const int32_t cols = visible_tile_cols + visible_tile_cols / 2;
  return {leader.row - rows, leader.row + rows, leader.col - cols, leader.col + cols};
}

}  // namespace

GroupRecord* group_record(int32_t group) {
  return group >= 0 && group < kGroupCount ? &groups[group] : nullptr;
}

bool inside_home(const CharacterRecord& c, const GroupRecord& g) {
  return inside(c, g.home_row_min, g.home_row_max, g.home_col_min, g.home_col_max);
}

bool inside_guard(const CharacterRecord& c, const GroupRecord& g) {
  return inside(c, g.guard_row_min, g.guard_row_max, g.guard_col_min, g.guard_col_max);
}

bool party_member_inside_home(const GroupRecord& g) {
  return party_member_inside([&](const CharacterRecord& c) { return inside_home(c, g); });
}

bool party_member_inside_guard(const GroupRecord& g) {
  return party_member_inside([&](const CharacterRecord& c) { return inside_guard(c, g); });
}

bool is_free_cell(Cell c) { return is_cell_on_grid(c) && cell_occupant(c) == 0; }

int32_t hero_group() {
  return hero >= 0 && hero < kCharacterCount ? characters[hero].group : kNone;
}

// The first living chaser in member order whose target is still alive gives the answer; a chaser
// whose target is gone is passed over.
int32_t find_member_with_target(int32_t own_group) {
  const CharacterRange own = group_members(own_group);
  for (int32_t i = own.first; i < own.end; ++i) {
    const CharacterRecord& m = characters[i];
    if (!is_alive(m) || (m.orders & ORDER_CHASE) == 0) continue;
    const int32_t target = living_target(m.target);
    if (target != kNone) return target;
  }
  return kNone;
}

int32_t find_nearest_group_member(int32_t group, int32_t character) {
  return nearest_member(group, character, [](int32_t) { return true; });
}

// Each candidate enemy is skipped when any living member of the own group already chases it, which
// spreads the group over several enemies.
int32_t find_nearest_untargeted_member(int32_t enemy_group, int32_t own_group, int32_t character) {
  return nearest_member(enemy_group, character,
                        [&](int32_t e) { return !chased_by_group(own_group, e); });
}

int32_t find_nearest_hostile_group(int32_t group) {
  const GroupRecord* g = group_record(group);
  if (g == nullptr) return kNone;
  // A creature group only ever answers the party's group, and only while it is on the current map
  // and a living party member stands inside its guard rectangle.
  if ((g->kind & CREATURE_GROUP) != 0) {
    if (g->map != current_map) return kNone;
    return party_member_inside_guard(*g) ? party_group : kNone;
  }
  const CharacterRange own = group_members(group);
  if (own.first == own.end) return kNone;  // no leader to measure from
  // The first member of the range serves as leader whether it is alive or not.
  const CharacterRecord& leader = characters[own.first];
  const Rectangle r = search_rectangle(*g, leader);
  int32_t best = kNone;
  int32_t best_distance = std::numeric_limits<int32_t>::max();
  for (int32_t other = 0; other < kGroupCount; ++other) {
    if (other == group || !group_on_current_map(other)) continue;
    const GroupRecord& o = groups[other];
    // Village groups are enemies only while attacking; a group whose kind equals KIND_WIZARD
    // exactly is never one.
    if ((o.kind & VILLAGE_GROUP) != 0 && o.mode != GROUP_ATTACKING) continue;
    if (o.kind == KIND_WIZARD) continue;
    const CharacterRange members = group_members(other);
    for (int32_t i = members.first; i < members.end; ++i) {
      const CharacterRecord& m = characters[i];
      if (!is_alive(m) || !inside(m, r.row_min, r.row_max, r.col_min, r.col_max)) continue;
      const int32_t d = get_cell_distance(cell_of(m), cell_of(leader));
      // Strictly nearer only: on a tie the lower group number, met first, stays.
      if (d < best_distance) {
        best = other;
        best_distance = d;
      }
    }
  }
  return best;
}

}  // namespace orveld

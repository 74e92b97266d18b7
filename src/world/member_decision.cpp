/*
 * Picks what an idle party member does, in a fixed priority: a ranged target, then a strike back
 * at an adjacent chaser, then, under a follow order, a destination near the group's first member
 * once the member has strayed. The search tries formation cells on two sides of the leader and
 * widens by one direction each pass. The chosen cell reaches the walk through the THINK and MOVE
 * order bits.
 */
#include "world/member_decision.h"

#include "common/random.h"
#include "world/cell_grid.h"
#include "world/formation.h"
#include "world/member_targets.h"
#include "world/missiles.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

constexpr int32_t kStrayDistance = 10;
constexpr int32_t kFollowPasses = 4;

// A follow destination must be free and off the grid's outer border.
bool is_follow_cell(Cell c) {
  return c.row > 0 && c.row < kGridRows - 1 && c.col > 0 && c.col < kGridCols - 1 &&
         cell_occupant(c) == 0;
}

}  // namespace

int32_t decide_member_action(int32_t group, int32_t character) {
  if (find_ranged_target(character)) return 1;
  if (retaliate_adjacent_attacker(character)) return 1;
  if (characters[character].orders & ORDER_FOLLOW) return pick_member_destination(group, character);
  return 0;
}

int32_t pick_member_destination(int32_t group, int32_t character) {
  const int32_t leader_index = groups[group].first_member;
  if (leader_index < 0 || leader_index >= kCharacterCount) return 0;
  const CharacterRecord& leader = characters[leader_index];
  CharacterRecord& x = characters[character];
  const Cell lead{leader.row, leader.col};
  const Cell own{x.row, x.col};
  // At a distance of 9 or less the member stays where it is.
  if (get_cell_distance(lead, own) < kStrayDistance) return 0;
  int32_t c = get_direction_toward(own, lead);  // the leader's side where the member stands
  // c2 starts one direction below c (c=0 gives 7). Each pass moves c up and c2 down, so the four
  // passes cover all eight directions, from c-4 to c+3.
  int32_t c2 = (c + 7) % 8;
  for (int32_t pass = 0; pass < kFollowPasses; ++pass) {
    const int32_t k = random_next() % kFormationEntries;
    for (int32_t n = 0; n < kFormationEntries; ++n) {
      const int32_t entry = (k + n) % kFormationEntries;
      for (const Cell cand : {formation_cell(lead, c, entry), formation_cell(lead, c2, entry)}) {
        if (!is_follow_cell(cand)) continue;
        x.dest_row = static_cast<uint16_t>(cand.row);
        x.dest_col = static_cast<uint16_t>(cand.col);
        x.orders |= ORDER_THINK | ORDER_MOVE;
        x.path[1] = DIR_NONE;
        return 1;
      }
    }
    c = (c + 1) % 8;
    c2 = (c2 + 7) % 8;
  }
  return 0;
}

}  // namespace orveld

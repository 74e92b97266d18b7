#include "world/member_chase.h"

#include <algorithm>

#include "world/character_actions.h"
#include "world/chase_steps.h"
#include "world/member_targets.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

int32_t give_up(int32_t character) {
  stop_character(character);
  return 1;
}

}  // namespace

int32_t update_member_chase(int32_t character) {
  CharacterRecord& x = characters[character];
  const Cell dest{x.dest_row, x.dest_col};
  const int32_t t = living_target(x.target);
  if (x.action == ACTION_STRIKE) {
    if (get_target_in_cell(character, dest) != 0) return 0;
    if (t == kNoCharacter) x.target = 0;
    return give_up(character);
  }
  if ((x.action != ACTION_WALK && x.action != ACTION_WALK_UNARMED) || !(x.orders & ORDER_CHASE) ||
      x.target == 0)
    return 0;
  if (t == kNoCharacter) {
    x.target = 0;
    return give_up(character);
  }
  const Cell to{characters[t].row, characters[t].col};
  if (to == dest) return 0;
  const int32_t g = find_adjacent_direction(to, dest);
  if (g == -1) return give_up(character);  // the target moved further than one cell
  const int32_t steps =
      static_cast<int32_t>(std::find(std::begin(x.path), std::end(x.path), DIR_NONE) - std::begin(x.path));
  if (steps == 0) return give_up(character);
  const int32_t last = steps - 1;
  const uint8_t e = x.path[last];
  if (e > DIR_SW) return give_up(character);  // a step from a file that is no direction
  const Cell before = neighbour_of(dest, opposite_direction(e));
  const int32_t from_before = find_adjacent_direction(to, before);
  if (from_before != -1) {
    x.dest_row = static_cast<uint16_t>(to.row);
    x.dest_col = static_cast<uint16_t>(to.col);
    x.path[last] = static_cast<uint8_t>(from_before);
    return 0;
  }
  const uint8_t v = chase_step_table[g][e];
  if (v == kChaseNoMend) return give_up(character);
  x.dest_row = static_cast<uint16_t>(to.row);
  x.dest_col = static_cast<uint16_t>(to.col);
  x.path[last] = v == kChaseDropStep ? DIR_NONE : v;
  return 0;
}

}  // namespace orveld

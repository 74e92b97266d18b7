/*
 * Keeps a member's chase in step with its target. While striking, the member stops once its
 * destination cell holds no target, and forgets the target only if it died. While walking a chase,
 * a dead target stops the member.
 */
#include "world/member_chase.h"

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
  // A target still on the destination cell needs no mending. Otherwise mend_chase_path must
  // succeed, or the member stops.
  if (to == dest) return 0;
  return mend_chase_path(x, to) ? 0 : give_up(character);
}

}  // namespace orveld

/*
 * Gives a party member a melee target: it stores the target's character number and copies the
 * target's cell as the destination. choose_member_target keeps a living target. Otherwise it takes
 * a member of the nearest hostile group, and prefers one that nobody in the member's own group
 * targets. retaliate_adjacent_attacker scans the eight neighbours for a chaser from another group
 * aimed at this member, and starts striking it at once.
 */
#include "world/member_targets.h"

#include "services/redraw_requests.h"
#include "world/cell_grid.h"
#include "world/character_actions.h"
#include "world/monster_ai.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

void aim_at(CharacterRecord& x, int32_t target_index) {
  const CharacterRecord& t = characters[target_index];
  // target holds the character number, not the index; character_index converts it back.
  x.target = static_cast<int16_t>(character_number(target_index));
  x.dest_row = t.row;
  x.dest_col = t.col;
}

}  // namespace

int32_t choose_member_target(int32_t character) {
  CharacterRecord& x = characters[character];
  const int32_t kept = living_target(x.target);
  if (kept != kNoCharacter) {
    aim_at(x, kept);
    return 1;
  }
  // Only a character target is cleared here; a negative map object target stays until a foe is
  // aimed at.
  if (x.target > 0) x.target = 0;
  const int32_t hostile = find_nearest_hostile_group(x.group);
  if (hostile == kNone) {
    x.orders &= static_cast<uint8_t>(~ORDER_CHASE);
    return 0;
  }
  int32_t t = find_nearest_untargeted_member(hostile, x.group, character);
  if (t == kNone) t = find_nearest_group_member(hostile, character);
  if (t < 0 || t >= kCharacterCount) return 0;
  aim_at(x, t);
  // Choosing a melee target cancels any shot order.
  x.orders &= static_cast<uint8_t>(~ORDER_SHOOT);
  return 1;
}

int32_t retaliate_adjacent_attacker(int32_t character) {
  CharacterRecord& x = characters[character];
  if (x.orders & (ORDER_CHASE | ORDER_MOVE)) return 0;
  const Cell own{x.row, x.col};
  for (int32_t d = 0; d < 8; ++d) {
    Cell n_cell;
    if (!get_neighbour_cell(n_cell, own, d)) continue;
    const int32_t n = cell_occupant(n_cell);
    if (n == 0 || n > kCharacterCount) continue;  // free, blocked or not a character
    const CharacterRecord& y = characters[character_index(n)];
    if (y.group == x.group || !(y.orders & ORDER_CHASE) || y.target != character_number(character))
      continue;
    x.target = static_cast<int16_t>(n);
    x.dest_row = static_cast<uint16_t>(n_cell.row);
    x.dest_col = static_cast<uint16_t>(n_cell.col);
    // Close-in replaces shoot, and the emptied path keeps the member on its cell while it strikes.
    x.orders = static_cast<uint8_t>((x.orders & ~ORDER_SHOOT) | ORDER_CLOSE_IN);
    x.path[0] = DIR_NONE;
    x.flags |= ARMED;
    set_character_action(character, ACTION_STRIKE);
    // The interface shows the hero's weapons button pressed in this tick.
    if (character == hero) redraw_flags |= REDRAW_WEAPONS_BUTTON;
    return n;
  }
  return 0;
}

}  // namespace orveld

// A creature group member's decision: what it does next by its group's mode
// and its creature kind.

#include "common/random.h"
#include "world/ai_member_actions.h"
#include "world/cell_grid.h"
#include "world/character_actions.h"
#include "world/character_animation.h"
#include "world/monster_ai.h"
#include "world/monster_targets.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

// How a kind of member picks its prey.
enum class PreyRule {
  SHARED_TARGET,  // 'A', 'M', 'O': the prey a group mate already chases
  UNTARGETED,     // 'C', 'E': the nearest enemy nobody of the group chases
  ARCHER,         // 'F', 'L', 'U': as UNTARGETED once their start-up has run
  NEIGHBOUR,      // 'D', 'W': never walk; strike whatever stands beside
  NONE,           // every other creature and humans
};

PreyRule prey_rule(const CharacterRecord& c) {
  if (!is_creature(c)) return PreyRule::NONE;
  switch (creature_letter(c)) {
    case MONSTER_GIANT_ANT:
    case MONSTER_SPIDER:
    case MONSTER_POISON_SPIDER: return PreyRule::SHARED_TARGET;
    case MONSTER_BOG_DWELLER:
    case MONSTER_DEAD_MAN: return PreyRule::UNTARGETED;
    case MONSTER_ICHETIK:
    case MONSTER_SKELETON:
    case MONSTER_WEREWOLF: return PreyRule::ARCHER;
    case MONSTER_MAN_EATING_FLOWER:
    case KIND_W: return PreyRule::NEIGHBOUR;
    default: return PreyRule::NONE;
  }
}

bool never_decides(const CharacterRecord& c) {
  if (!is_creature(c)) return false;
  const uint8_t letter = creature_letter(c);
  return letter == KIND_CHILD || letter == KIND_WOMAN || letter == KIND_WIZARD;
}

bool is_stand(int32_t action) { return action == ACTION_STAND || action == ACTION_STAND_UNARMED; }

int32_t stand_action(const CharacterRecord& c) {
  return (c.flags & ARMED) != 0 ? ACTION_STAND : ACTION_STAND_UNARMED;
}

// A plant-like creature strikes the first enemy on a neighbouring cell, in
// direction order, dying or not; with none it waits for the next turn.
void strike_neighbour(int32_t character, int32_t enemy_group) {
  CharacterRecord& c = characters[character];
  for (int32_t d = 0; d < 8; ++d) {
    Cell n;
    if (!get_neighbour_cell(n, cell_of(c), d)) continue;
    const int32_t occupant = cell_occupant(n);
    if (occupant == 0 || occupant == CELL_BLOCKED || occupant > kCharacterCount) continue;
    if (characters[character_index(occupant)].group != enemy_group) continue;
    c.facing = static_cast<int8_t>(d);
    c.target = static_cast<int16_t>(occupant);
    c.dest_row = static_cast<uint16_t>(n.row);
    c.dest_col = static_cast<uint16_t>(n.col);
    c.orders = ORDER_CLOSE_IN;
    set_character_action(character, ACTION_STRIKE);
    return;
  }
}

int32_t decide_attacking(int32_t character, int32_t group, int32_t enemy_group) {
  CharacterRecord& c = characters[character];
  int32_t prey = kNone;
  switch (prey_rule(c)) {
    case PreyRule::SHARED_TARGET: prey = find_member_with_target(group); break;
    case PreyRule::ARCHER:
      // The first frame of the start-up (a skeleton's rising) is played here.
      if (c.action == ACTION_SHOOT && c.frame == 0) {
        c.orders &= static_cast<uint8_t>(~ORDER_THINK);
        advance_character_animation(character);
        return 0;
      }
      [[fallthrough]];
    case PreyRule::UNTARGETED:
      prey = find_nearest_untargeted_member(enemy_group, group, character);
      break;
    case PreyRule::NEIGHBOUR: strike_neighbour(character, enemy_group); return 1;
    case PreyRule::NONE:
      if (!is_creature(c) && arm_or_shoot(character)) return 1;
      break;
  }
  if (prey == kNone) prey = find_nearest_group_member(enemy_group, character);
  return prey == kNone ? 0 : chase_prey(character, prey);
}

// A cell to walk home to: near the home rectangle's middle, scanning its
// inner cells row by row from there. False when none is free.
bool pick_home_cell(const GroupRecord& g, Cell& out) {
  int32_t r = (g.home_row_min + g.home_row_max) / 2;
  int32_t k = (g.home_col_min + g.home_col_max) / 2;
  const int32_t h = g.home_row_max - g.home_row_min - 1;
  const int32_t w = g.home_col_max - g.home_col_min - 1;
  const int32_t coin = random_next() % 2;
  const int32_t row_quarter = h / 4;
  const int32_t col_quarter = w / 4;
  const int32_t dr = row_quarter < 2 ? 0 : random_next() % row_quarter;
  const int32_t dc = col_quarter < 2 ? 0 : random_next() % col_quarter;
  r += coin == 1 ? dr : -dr;
  k += coin == 1 ? dc : -dc;
  // A one-cell home (h = w = -1) tests its cell; any other rectangle too
  // thin to have inner cells, or upside down, has nothing to scan.
  const bool one_cell = h == -1 && w == -1;
  const int32_t tests = one_cell ? 1 : h > 0 && w > 0 ? h * w : 0;
  for (int32_t n = 0; n < tests; ++n) {
    if (is_free_cell({r, k})) {
      out = {r, k};
      return true;
    }
    k += 1;
    if (k >= g.home_col_max - 1) {
      k = g.home_col_min + 1;
      r += 1;
      if (r >= g.home_row_max - 1) r = g.home_row_min + 1;
    }
  }
  return false;
}

int32_t decide_returning(int32_t character, int32_t group, const GroupRecord& g) {
  CharacterRecord& c = characters[character];
  if ((c.orders & ORDER_CHASE) != 0) {
    // On the way home only a party member inside the guard rectangle is chased.
    const int32_t hostile = find_nearest_hostile_group(group);
    if (hostile != kNone) {
      int32_t prey = kNone;
      switch (prey_rule(c)) {
        case PreyRule::SHARED_TARGET: prey = find_member_with_target(group); break;
        case PreyRule::ARCHER:
          if (c.action == ACTION_SHOOT) return 0;
          [[fallthrough]];
        case PreyRule::UNTARGETED:
          prey = find_nearest_untargeted_member(hostile, group, character);
          break;
        case PreyRule::NEIGHBOUR: return 1;
        case PreyRule::NONE: break;
      }
      if (prey != kNone && chase_prey(character, prey) != 0) return 1;
    }
    c.orders &= static_cast<uint8_t>(~ORDER_CHASE);
  }
  if (inside_home(c, g)) {
    if (!is_stand(c.action)) stop_character(character);
    return 0;
  }
  Cell home;
  if (!pick_home_cell(g, home)) return 0;
  if (start_character_walk(character, home, ORDER_MOVE) != 0) return 1;
  stop_character(character);
  return 0;
}

}  // namespace

int32_t decide_monster_action(int32_t character) {
  CharacterRecord& c = characters[character];
  if (!is_alive(c)) return 0;
  if (never_decides(c)) return 1;
  const GroupRecord* g = group_record(c.group);
  if (g == nullptr) return 0;
  switch (g->mode) {
    case GROUP_CALM:
      if (!is_stand(c.action) && c.action != ACTION_SHOOT) {
        set_character_action(character, stand_action(c));
      }
      return 0;
    case GROUP_ATTACKING: return decide_attacking(character, c.group, g->enemy_group);
    case GROUP_RETURNING: return decide_returning(character, c.group, *g);
    default: return 0;
  }
}

}  // namespace orveld

// A villager's decision: in a calm village it sheathes its weapons, goes to
// its post (an apprentice beside its master's) or strolls; in a fight the
// fighters arm, shoot or chase, and women and children run about.

#include "common/random.h"
#include "economy/economy_tables.h"
#include "world/ai_member_actions.h"
#include "world/cell_grid.h"
#include "world/character_actions.h"
#include "world/character_animation.h"
#include "world/decision_budget.h"
#include "world/monster_ai.h"
#include "world/monster_targets.h"
#include "world/view.h"
#include "world/village_ai.h"
#include "world/village_roles.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

// Chances out of 100 that a calm villager stays where it is.
constexpr int32_t kChildStays = 75;
constexpr int32_t kVillagerStays = 50;
constexpr int32_t kWanderTries = 10;

bool is_child_or_woman(const CharacterRecord& c) {
  return is_creature(c) && (creature_letter(c) == KIND_CHILD || creature_letter(c) == KIND_WOMAN);
}

// A walk to a cell the villager picked: 1 when it starts, else it stops.
int32_t walk_to(int32_t character, Cell dest) {
  if (start_character_walk(character, dest, ORDER_MOVE) != 0) return 1;
  stop_character(character);
  return 0;
}

int32_t wander(int32_t character) {
  if (!pick_wander_destination(character)) return 0;
  const CharacterRecord& c = characters[character];
  return walk_to(character, {c.dest_row, c.dest_col});
}

// At its place the villager turns one step a decision toward the post's
// facing, then stands.
int32_t face_post(int32_t character, const RoleSlot& slot) {
  if (characters[character].facing != slot.facing) {
    turn_toward(character, slot.facing);
    return 1;
  }
  stop_character(character);
  return 0;
}

int32_t go_to_post(int32_t character, const RoleSlot& slot) {
  const Cell post{slot.row, slot.col};
  if (cell_of(characters[character]) == post) return face_post(character, slot);
  return walk_to(character, post);
}

int32_t go_beside_post(int32_t character, const RoleSlot& slot) {
  const Cell post{slot.row, slot.col};
  if (find_adjacent_direction(cell_of(characters[character]), post) >= 0) return face_post(character, slot);
  Cell beside;
  if (!find_free_neighbour_cell(beside, post)) {
    stop_character(character);
    return 0;
  }
  return walk_to(character, beside);
}

// The craft a human villager learns, 1..3; 0 for none. A creature's kind
// byte is its letter and holds no craft. The craft bits can hold 4 to 7 as
// well (world data gives 4 to a voivode): those are no apprenticeship, and
// there is no master's post to look up for them.
int32_t craft_in_training(const CharacterRecord& c) {
  if (is_creature(c)) return CRAFT_NONE;
  const int32_t craft = craft_of(c);
  return craft >= CRAFT_HEALER && craft <= CRAFT_SMITH ? craft : CRAFT_NONE;
}

int32_t decide_calm(int32_t character) {
  CharacterRecord& c = characters[character];
  if (is_child_or_woman(c)) return random_next() % 100 < kChildStays ? 0 : wander(character);
  if ((c.flags & ARMED) != 0) {
    c.flags &= static_cast<uint8_t>(~ARMED);
    set_character_action(character, ACTION_STAND_UNARMED);
    return 1;
  }
  // Posts are read from the current map's village; without one nobody has a post.
  if (current_village != kNoVillage) {
    const VillageRecord& v = villages[current_village];
    const int32_t craft = craft_in_training(c);
    if (craft != CRAFT_NONE) {
      if (v.roles[craft].holder != 0) return go_beside_post(character, v.roles[craft]);
      clear_craft(c);  // the master's post is vacant: for good
    }
    const int32_t role = get_village_role(character);
    if (role != 0) return go_to_post(character, v.roles[role - 1]);
  }
  return random_next() % 100 < kVillagerStays ? 0 : wander(character);
}

int32_t decide_attacking(int32_t character, int32_t enemy_group) {
  CharacterRecord& c = characters[character];
  if (is_child_or_woman(c)) {
    ai_searches_this_tick += 1;  // running about costs a search of its own
    return wander(character);
  }
  if (arm_or_shoot(character)) return 1;
  c.weapon_slot = c.equipment[0] != 0 ? 0 : 2;  // the axe when it has one, else the blade
  const int32_t prey = find_nearest_group_member(enemy_group, character);
  return prey == kNone ? 0 : chase_prey(character, prey);
}

}  // namespace

int32_t decide_villager_action(int32_t character) {
  const CharacterRecord& c = characters[character];
  if (!is_alive(c)) return 0;
  const GroupRecord* g = group_record(c.group);
  if (g == nullptr) return 0;
  switch (g->mode) {
    case GROUP_CALM: return decide_calm(character);
    case GROUP_ATTACKING: return decide_attacking(character, g->enemy_group);
    default: return 0;
  }
}

bool pick_wander_destination(int32_t character) {
  CharacterRecord& c = characters[character];
  const GroupRecord* g = group_record(c.group);
  if (g == nullptr) return false;
  const int32_t rows = 2 * visible_tile_rows;
  const int32_t cols = 2 * visible_tile_cols;
  const Cell start = inside_home(c, *g) ? cell_of(c)
                                        : Cell{(g->home_row_min + g->home_row_max) / 2,
                                               (g->home_col_min + g->home_col_max) / 2};
  for (int32_t n = 0; n < kWanderTries; ++n) {
    const int32_t side = random_next() % 4;
    const int32_t dr = rows < 2 ? 0 : random_next() % rows;
    const int32_t dc = cols < 2 ? 0 : random_next() % cols;
    const Cell to{side < 2 ? start.row - dr : start.row + dr, side % 2 == 0 ? start.col - dc : start.col + dc};
    const bool inner = to.row > g->home_row_min && to.row < g->home_row_max && to.col > g->home_col_min &&
                       to.col < g->home_col_max;
    if (inner && is_free_cell(to)) {
      c.dest_row = static_cast<uint16_t>(to.row);
      c.dest_col = static_cast<uint16_t>(to.col);
      c.orders = ORDER_MOVE | ORDER_THINK;
      c.path[1] = DIR_NONE;
      return true;
    }
  }
  return false;
}

}  // namespace orveld

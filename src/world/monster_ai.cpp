// One world step of a creature group: the decision gate of the budget, then
// each member's action carried on (stand, walk and chase, recoil, death and
// a skeleton's rising, shot, blow).

#include "world/monster_ai.h"

#include <array>

#include "common/random.h"
#include "economy/economy_tables.h"
#include "economy/ground_piles.h"
#include "economy/item_record.h"
#include "services/sound_effects.h"
#include "world/cell_grid.h"
#include "world/character_actions.h"
#include "world/character_animation.h"
#include "world/character_items.h"
#include "world/chase_steps.h"
#include "world/character_values.h"
#include "world/combat_rules.h"
#include "world/decision_budget.h"
#include "world/missiles.h"
#include "world/monster_targets.h"
#include "world/party.h"
#include "world/party_members.h"
#include "world/positional_sound.h"
#include "world/world_step.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

constexpr int32_t kCreatureShot = 1;
constexpr int32_t kRisenHitPoints = 1600;
// The frame of a human's shot, counted from its end, at which the arrow flies.
constexpr int32_t kArrowFramesBeforeEnd = 6;

Cell cell_of(const CharacterRecord& c) { return {c.row, c.col}; }
Cell destination_of(const CharacterRecord& c) { return {c.dest_row, c.dest_col}; }

bool is_stand(int32_t action) { return action == ACTION_STAND || action == ACTION_STAND_UNARMED; }

bool has_letter(const CharacterRecord& c, uint8_t letter) {
  return is_creature(c) && creature_letter(c) == letter;
}

void clear_orders(CharacterRecord& c, uint8_t bits) { c.orders &= static_cast<uint8_t>(~bits); }

// Asks for a decision and reports that it did.
int32_t ask_again(int32_t character) {
  characters[character].orders |= ORDER_THINK;
  request_monster_decision(character);
  return 1;
}

// A walking chaser's target moved: retarget the last step of the path when
// the target is still one cell from the old destination.
int32_t mend_chase(int32_t character) {
  CharacterRecord& c = characters[character];
  const int32_t prey = living_target(c.target);
  if (prey == kNone) {
    c.target = 0;
    request_monster_decision(character);
    return 1;
  }
  const CharacterRecord& t = characters[prey];
  const Cell dest = destination_of(c);
  const Cell there = cell_of(t);
  if (there == dest) return 0;
  const GroupRecord* own = group_record(c.group);
  if (own == nullptr || !inside_guard(t, *own)) {
    c.target = 0;
    request_monster_decision(character);
    return 1;
  }
  const int32_t moved = find_adjacent_direction(there, dest);
  if (moved < 0) return ask_again(character);
  int32_t last = 0;
  while (last < kPathLength && c.path[last] != DIR_NONE) ++last;
  --last;
  // An empty path, or a step that is no direction, cannot be mended.
  if (last < 0 || c.path[last] > DIR_SW) return ask_again(character);
  const Cell before = neighbour_of(dest, opposite_direction(c.path[last]));
  const int32_t from_before = find_adjacent_direction(there, before);
  if (from_before >= 0) {
    c.dest_row = static_cast<uint16_t>(there.row);
    c.dest_col = static_cast<uint16_t>(there.col);
    c.path[last] = static_cast<uint8_t>(from_before);
    return 0;
  }
  const uint8_t step = chase_step_table[moved][c.path[last]];
  if (step == kChaseNoMend) return ask_again(character);
  c.dest_row = static_cast<uint16_t>(there.row);
  c.dest_col = static_cast<uint16_t>(there.col);
  c.path[last] = step == kChaseDropStep ? DIR_NONE : step;
  return 0;
}

// The walk animation ended: a step is done.
void finish_step(int32_t character) {
  CharacterRecord& c = characters[character];
  if (update_monster_chase(character) != 0) return;
  const Pixel centre = get_cell_centre_pixel(cell_of(c));
  c.pixel_x = centre.x;
  c.pixel_y = centre.y;
  for (int32_t i = 0; i + 1 < kPathLength; ++i) c.path[i] = c.path[i + 1];
  c.path[kPathLength - 1] = DIR_NONE;
  if (c.path[0] != DIR_NONE) {
    set_character_action(character, c.action);
  } else if (cell_of(c) == destination_of(c)) {
    clear_orders(c, ORDER_MOVE);
    request_monster_decision(character);
  } else {
    c.orders |= ORDER_THINK;
    c.frame = 255;
    advance_character_animation(character);
  }
}

// Spiders pause between steps: a random number of world steps, counted in
// `weapon_slot`. True while the member waits.
bool spider_pauses(CharacterRecord& c) {
  if (c.weapon_slot != 0) {
    c.weapon_slot -= 1;
    return c.weapon_slot != 0;
  }
  const int32_t x = c.frame_count >= 2 ? random_next() % c.frame_count : 0;
  c.weapon_slot = static_cast<uint8_t>((random_next() % 2) * x + 1);
  return true;
}

void walk(int32_t character) {
  CharacterRecord& c = characters[character];
  if (c.speed_mask != 0 && (world_step_counter & c.speed_mask) != c.speed_mask) return;
  if (c.path[0] == DIR_NONE) {
    c.orders |= ORDER_THINK;
    return;
  }
  if (c.facing != c.path[0]) {
    turn_toward(character, c.path[0]);
    return;
  }
  if (advance_character_animation(character) != 0) return;
  if ((has_letter(c, MONSTER_SPIDER) || has_letter(c, MONSTER_POISON_SPIDER)) && spider_pauses(c)) {
    return;
  }
  finish_step(character);
}

void recoil(int32_t character, GroupRecord& g) {
  if (advance_character_animation(character) != 0) return;
  g.mode = GROUP_ATTACKING;
  request_monster_decision(character);
}

void die(int32_t character, GroupRecord& g) {
  CharacterRecord& c = characters[character];
  if (c.frame == c.frame_count - 1) return;  // the body keeps its last frame
  if (c.frame == c.frame_count - 2) {
    g.mode = GROUP_ATTACKING;
    if (has_letter(c, MONSTER_SKELETON) && c.weapon_slot != 0) {
      c.hit_points = kRisenHitPoints;
      c.weapon_slot -= 1;
      set_character_action(character, ACTION_SHOOT);  // its rising
    } else {
      c.orders = 0;
      c.kind |= DEAD;
      vacate_cell(cell_of(c), character_number(character));
    }
  }
  advance_character_animation(character);
}

void creature_shot(int32_t character) {
  const CharacterRecord& c = characters[character];
  if (c.frame == 0) return;  // the decision plays the first frame
  if (c.frame == 1) {
    play_sound_at(SOUND_MONSTER_BASE + kSoundsPerCreature * (creature_letter(c) - 'A') + kCreatureShot,
                  cell_of(c));
  }
  if (advance_character_animation(character) == 0) request_monster_decision(character);
}

void human_shot(int32_t character) {
  CharacterRecord& c = characters[character];
  if (c.frame == 0) {
    const int32_t toward = get_direction_toward(destination_of(c), cell_of(c));
    if (c.facing != toward) {
      turn_toward(character, toward);
      return;
    }
  }
  if (c.frame == c.frame_count - kArrowFramesBeforeEnd && launch_missile(character) != 0) {
    spend_arrow(c);
  }
  if (advance_character_animation(character) != 0) return;
  clear_orders(c, ORDER_SHOOT);
  stop_character(character);
}

// The target of a blow is killed; a creature's kill leaves loot without gold.
void kill(int32_t character, int32_t victim) {
  kill_by_blow(character, victim);
  drop_character_loot(victim, 0, 0);
  request_monster_decision(character);
}

void strike(int32_t character) {
  CharacterRecord& c = characters[character];
  if (update_monster_chase(character) != 0) return;
  const int32_t toward = get_neighbour_direction(destination_of(c), cell_of(c));
  if (c.facing != toward) {
    turn_toward(character, toward);
    return;
  }
  if (advance_character_animation(character) != 0) return;
  const int32_t victim = living_target(c.target);
  if (victim == kNone) {
    c.target = 0;
    request_monster_decision(character);
    return;
  }
  const int32_t damage = roll_melee_hit(victim, character);
  if (damage != 0) {
    const HitResult result = apply_melee_hit(victim, character, damage);
    if (result == HIT_KILLED) {
      kill(character, victim);
      return;
    }
    CharacterRecord& t = characters[victim];
    if (result == HIT_WOUNDED) {
      set_character_action(victim, (t.flags & ARMED) != 0 ? ACTION_RECOIL : ACTION_RECOIL_UNARMED);
    }
    if (t.group == hero_group()) request_portrait(victim);
  }
  // A Morok jumps away after every blow that did not kill.
  if (has_letter(c, MONSTER_MOROK)) {
    int32_t dr = 0;
    int32_t dc = 0;
    if (pick_flee_offset(character, dr, dc) &&
        start_character_walk(character, {c.row + dr, c.col + dc}, ORDER_MOVE) != 0) {
      return;
    }
  }
  set_character_action(character, ACTION_STRIKE);
}

// Members that need a decision take it when the budget admits them; a
// member left waiting goes on only when it stands.
bool passes_decision_gate(int32_t character) {
  const CharacterRecord& c = characters[character];
  const bool thinking = (c.orders & ORDER_THINK) != 0 && c.action != ACTION_RECOIL &&
                        c.action != ACTION_DIE && c.action != ACTION_DIE_UNARMED;
  if (!thinking) return true;
  if (can_run_decision(character)) {
    last_decided = character;
    return decide_monster_action(character) != 0;
  }
  return is_stand(c.action);
}

void update_member(int32_t character, GroupRecord& g) {
  CharacterRecord& c = characters[character];
  switch (c.action) {
    case ACTION_STAND:
    case ACTION_STAND_UNARMED:
      if (advance_character_animation(character) == 0) set_character_action(character, c.action);
      break;
    case ACTION_WALK:
    case ACTION_WALK_UNARMED: walk(character); break;
    case ACTION_RECOIL:
    case ACTION_RECOIL_UNARMED: recoil(character, g); break;
    case ACTION_DIE:
    case ACTION_DIE_UNARMED: die(character, g); break;
    case ACTION_SHOOT:
      if (is_creature(c)) {
        creature_shot(character);
      } else {
        human_shot(character);
      }
      break;
    case ACTION_STRIKE: strike(character); break;
    default: break;  // the placement value and anything unknown wait
  }
}

}  // namespace

void request_monster_decision(int32_t character) {
  CharacterRecord& c = characters[character];
  c.orders |= ORDER_THINK;
  const bool interruptible = c.action == ACTION_SHOOT || c.action == ACTION_STRIKE ||
                             c.action == ACTION_RECOIL || c.action == ACTION_RECOIL_UNARMED;
  if (interruptible || c.orders == ORDER_THINK) {
    set_character_action(character, (c.flags & ARMED) != 0 ? ACTION_STAND : ACTION_STAND_UNARMED);
  }
}

void update_monster_group(int32_t group) {
  GroupRecord* g = group_record(group);
  if (g == nullptr) return;
  const CharacterRange members = group_members(group);
  for (int32_t i = members.first; i < members.end; ++i) {
    if (passes_decision_gate(i)) update_member(i, *g);
  }
}

int32_t update_monster_chase(int32_t character) {
  CharacterRecord& c = characters[character];
  if (c.action == ACTION_STRIKE) {
    if (get_target_in_cell(character, destination_of(c)) != 0) return 0;
    if (living_target(c.target) == kNone) c.target = 0;
    request_monster_decision(character);
    return 1;
  }
  if (c.action == ACTION_WALK && (c.orders & ORDER_CHASE) != 0) return mend_chase(character);
  return 0;
}

}  // namespace orveld

// One world step of a creature group: the decision gate of the budget, then
// each member's action carried on (stand, walk and chase, recoil, death and
// a skeleton's rising, shot, blow).

#include "world/monster_ai.h"

#include "common/random.h"
#include "economy/ground_piles.h"
#include "services/sound_effects.h"
#include "world/ai_member_actions.h"
#include "world/cell_grid.h"
#include "world/character_actions.h"
#include "world/character_animation.h"
#include "world/chase_steps.h"
#include "world/combat_rules.h"
#include "world/monster_targets.h"
#include "world/party_members.h"
#include "world/positional_sound.h"
#include "world/world_step.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

constexpr int32_t kCreatureShot = 1;
constexpr int32_t kRisenHitPoints = 1600;

constexpr AiRules kMonsterRules{decide_monster_action, update_monster_chase, request_monster_decision};

bool has_letter(const CharacterRecord& c, uint8_t letter) {
  return is_creature(c) && creature_letter(c) == letter;
}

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
  return mend_chase_path(c, there) ? 0 : ask_again(character);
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
  const CharacterRecord& c = characters[character];
  if (c.speed_mask != 0 && (world_step_counter & c.speed_mask) != c.speed_mask) return;
  if (!walk_step_ended(character)) return;
  if ((has_letter(c, MONSTER_SPIDER) || has_letter(c, MONSTER_POISON_SPIDER)) &&
      spider_pauses(characters[character])) {
    return;
  }
  finish_walk_step(character, kMonsterRules);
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

// The target of a blow is killed; a creature's kill leaves loot without gold.
void kill(int32_t character, int32_t victim) {
  kill_by_blow(character, victim);
  drop_character_loot(victim, 0, 0);
  request_monster_decision(character);
}

void strike(int32_t character) {
  int32_t victim = kNone;
  switch (carry_on_strike(character, kMonsterRules, victim)) {
    case StrikeOutcome::GOES_ON: return;
    case StrikeOutcome::KILLED: kill(character, victim); return;
    case StrikeOutcome::STRUCK: break;
  }
  // A Morok jumps away after every blow that did not kill.
  const CharacterRecord& c = characters[character];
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

// A member with ORDER_THINK needs a decision unless it is recoiling or dying.
bool needs_decision(const CharacterRecord& c) {
  return (c.orders & ORDER_THINK) != 0 && c.action != ACTION_RECOIL && c.action != ACTION_DIE &&
         c.action != ACTION_DIE_UNARMED;
}

void update_member(int32_t character, GroupRecord& g) {
  CharacterRecord& c = characters[character];
  switch (c.action) {
    case ACTION_STAND:
    case ACTION_STAND_UNARMED: carry_on_standing(character); break;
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
        carry_on_human_shot(character);
      }
      break;
    case ACTION_STRIKE: strike(character); break;
    default: break;  // the placement value and anything unknown wait
  }
}

}  // namespace

void request_monster_decision(int32_t character) {
  const uint8_t a = characters[character].action;
  ask_for_decision(character, a == ACTION_SHOOT || a == ACTION_STRIKE || a == ACTION_RECOIL ||
                                  a == ACTION_RECOIL_UNARMED);
}

void update_monster_group(int32_t group) {
  GroupRecord* g = group_record(group);
  if (g == nullptr) return;
  const CharacterRange members = group_members(group);
  for (int32_t i = members.first; i < members.end; ++i) {
    if (passes_decision_gate(i, needs_decision(characters[i]), kMonsterRules)) update_member(i, *g);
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

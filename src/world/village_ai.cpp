// One world step of a village group: the decision gate of the budget, then
// each member's action carried on (stand, walk and chase, recoil, death,
// shot, blow). A villager wounded or killed turns the village against the
// party and alarms its group.

#include "world/village_ai.h"

#include "economy/economy_tables.h"
#include "world/ai_member_actions.h"
#include "world/cell_grid.h"
#include "world/character_actions.h"
#include "world/character_animation.h"
#include "world/chase_steps.h"
#include "world/combat_rules.h"
#include "world/member_blow.h"
#include "world/monster_ai.h"
#include "world/monster_targets.h"
#include "world/party_members.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

constexpr AiRules kVillageRules{decide_villager_action, update_villager_chase, request_villager_decision};

// The chase is given up: the target is forgotten and a decision asked for.
int32_t give_up_chase(int32_t character) {
  characters[character].target = 0;
  request_villager_decision(character);
  return 1;
}

void recoil(int32_t character, int32_t group) {
  if (advance_character_animation(character) != 0) return;
  mark_village_attacked();
  alarm_group(group);
  request_villager_decision(character);
}

// Village people do not rise again.
void die(int32_t character, int32_t group) {
  CharacterRecord& c = characters[character];
  if (c.frame == c.frame_count - 1) return;  // the body keeps its last frame
  if (c.frame == c.frame_count - 2) {
    mark_village_attacked();
    alarm_group(group);
    c.orders = 0;
    c.kind |= DEAD;
    vacate_cell(cell_of(c), character_number(character));
  }
  advance_character_animation(character);
}

// No jumping away in this model: after a blow that did not kill, the next.
void strike(int32_t character) {
  int32_t victim = kNoCharacter;
  switch (carry_on_strike(character, kVillageRules, victim)) {
    case StrikeOutcome::GOES_ON: return;
    case StrikeOutcome::KILLED:
      kill_with_loot(character, victim);
      request_villager_decision(character);
      return;
    case StrikeOutcome::STRUCK: set_character_action(character, ACTION_STRIKE); return;
  }
}

// A member with ORDER_THINK needs a decision unless it is recoiling or dying.
bool needs_decision(const CharacterRecord& c) {
  return (c.orders & ORDER_THINK) != 0 && c.action != ACTION_RECOIL &&
         c.action != ACTION_RECOIL_UNARMED && c.action != ACTION_DIE && c.action != ACTION_DIE_UNARMED;
}

void update_member(int32_t character, int32_t group) {
  switch (characters[character].action) {
    case ACTION_STAND:
    case ACTION_STAND_UNARMED: carry_on_standing(character); break;
    case ACTION_WALK:
    case ACTION_WALK_UNARMED:
      if (walk_step_ended(character)) finish_walk_step(character, kVillageRules);
      break;
    case ACTION_RECOIL:
    case ACTION_RECOIL_UNARMED: recoil(character, group); break;
    case ACTION_DIE:
    case ACTION_DIE_UNARMED: die(character, group); break;
    case ACTION_SHOOT: carry_on_human_shot(character); break;
    case ACTION_STRIKE: strike(character); break;
    default: break;  // the placement value and anything unknown wait
  }
}

}  // namespace

// Unlike a creature, a villager goes on shooting.
void request_villager_decision(int32_t character) {
  const uint8_t a = characters[character].action;
  ask_for_decision(character, a == ACTION_RECOIL_UNARMED || a == ACTION_STRIKE || a == ACTION_RECOIL);
}

void update_village_group(int32_t group) {
  if (group_record(group) == nullptr) return;
  const CharacterRange members = group_members(group);
  for (int32_t i = members.first; i < members.end; ++i) {
    if (passes_decision_gate(i, needs_decision(characters[i]), kVillageRules)) update_member(i, group);
  }
}

// Unlike a creature's, a villager's chase knows no guard rectangle, and a
// path that cannot be mended makes it forget its target.
int32_t update_villager_chase(int32_t character) {
  CharacterRecord& c = characters[character];
  const Cell dest{c.dest_row, c.dest_col};
  if (c.action == ACTION_STRIKE) {
    if (get_target_in_cell(character, dest) != 0) return 0;
    if (living_target(c.target) == kNoCharacter) c.target = 0;
    request_villager_decision(character);
    return 1;
  }
  const bool walking = c.action == ACTION_WALK || c.action == ACTION_WALK_UNARMED;
  if (!walking || (c.orders & ORDER_CHASE) == 0) return 0;
  const int32_t prey = living_target(c.target);
  if (prey == kNoCharacter) return give_up_chase(character);
  const Cell there = cell_of(characters[prey]);
  if (there == dest) return 0;
  return mend_chase_path(c, there) ? 0 : give_up_chase(character);
}

}  // namespace orveld

/*
 * Carries out, one world step at a time, the parts of a member's action that the creature and the
 * village AI share: the decision gate, the stand loop, the end of each walk step, a human's shot,
 * a fighter's first choice and a melee strike. Each routine works on the global characters table
 * by index. It starts actions through set_character_action and advances frames with
 * advance_character_animation, whose 0 marks the last frame. The AI-specific parts come in through
 * AiRules: decide answers the gate, chase may take over a walk step or a strike, and
 * request_decision runs when a walk arrives or a strike finds no living target.
 */
#include "world/ai_member_actions.h"

#include "world/character_actions.h"
#include "world/character_animation.h"
#include "world/character_items.h"
#include "world/combat_rules.h"
#include "world/decision_budget.h"
#include "world/missiles.h"
#include "world/monster_targets.h"
#include "world/party.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

// The frame of a human's shot, counted from its end, at which the arrow flies.
constexpr int32_t kArrowFramesBeforeEnd = 6;

// Both stances count, so a waiting member with its weapons sheathed also acts on.
bool is_stand(int32_t action) { return action == ACTION_STAND || action == ACTION_STAND_UNARMED; }

}  // namespace

bool passes_decision_gate(int32_t character, bool needs_decision, const AiRules& rules) {
  if (!needs_decision) return true;
  // Only a member the budget admits is recorded in last_decided, and only then does rules.decide
  // run.
  if (can_run_decision(character)) {
    last_decided = character;
    return rules.decide(character) != 0;
  }
  // Refused by the budget, the member's action goes on only when it is a stand of either stance;
  // any other action is held this step.
  return is_stand(characters[character].action);
}

void ask_for_decision(int32_t character, bool interruptible) {
  CharacterRecord& c = characters[character];
  // ORDER_THINK is added to the existing orders, so the stand starts only when the caller allows
  // the cut or no other bit remains; orders ORDER_MOVE plus ORDER_THINK leave the walk running.
  c.orders |= ORDER_THINK;
  if (interruptible || c.orders == ORDER_THINK) {
    set_character_action(character, (c.flags & ARMED) != 0 ? ACTION_STAND : ACTION_STAND_UNARMED);
  }
}

void carry_on_standing(int32_t character) {
  // At the last frame the same stand restarts at frame 0, which replays its start and its chance
  // of an idle sound.
  if (advance_character_animation(character) == 0) set_character_action(character, characters[character].action);
}

bool walk_step_ended(int32_t character) {
  CharacterRecord& c = characters[character];
  // An empty path ends the walk: the member is marked to think, and the step is not reported as
  // ended.
  if (c.path[0] == DIR_NONE) {
    c.orders |= ORDER_THINK;
    return false;
  }
  // turn_toward moves one facing per call, so a reversal can take several world steps before the
  // step's animation runs.
  if (c.facing != c.path[0]) {
    turn_toward(character, c.path[0]);
    return false;
  }
  return advance_character_animation(character) == 0;
}

void finish_walk_step(int32_t character, const AiRules& rules) {
  CharacterRecord& c = characters[character];
  // A non-zero chase answer leaves the step unfinished: the position and the path stay as they
  // are.
  if (rules.chase(character) != 0) return;
  // The drawn position snaps to the centre of the cell that was claimed when the step began.
  const Pixel centre = get_cell_centre_pixel(cell_of(c));
  c.pixel_x = centre.x;
  c.pixel_y = centre.y;
  // The path moves left by one, so the direction just walked drops off and DIR_NONE fills the last
  // slot.
  for (int32_t i = 0; i + 1 < kPathLength; ++i) c.path[i] = c.path[i + 1];
  c.path[kPathLength - 1] = DIR_NONE;
  if (c.path[0] != DIR_NONE) {
    // Restarting the walk claims the next cell at once, or turns it into a strike or a stop.
    set_character_action(character, c.action);
  } else if (cell_of(c) == destination_of(c)) {
    c.orders &= static_cast<uint8_t>(~ORDER_MOVE);
    rules.request_decision(character);
  } else {
    // The path ran out short of the destination, so the member is marked to think.
    c.orders |= ORDER_THINK;
    c.frame = 255;
    advance_character_animation(character);
  }
}

void carry_on_human_shot(int32_t character) {
  CharacterRecord& c = characters[character];
  // The facing is checked only before the first frame; a needed turn uses up this step and the
  // shot waits.
  if (c.frame == 0) {
    const int32_t toward = get_direction_toward(destination_of(c), cell_of(c));
    if (c.facing != toward) {
      turn_toward(character, toward);
      return;
    }
  }
  // The arrow leaves at one frame only, six from the end; with 14 frames that is frame 8. An arrow
  // is spent only when launch_missile answers non-zero.
  if (c.frame == c.frame_count - kArrowFramesBeforeEnd && launch_missile(character) != 0) {
    spend_arrow(c);
  }
  if (advance_character_animation(character) != 0) return;
  // At the last frame the shoot order is dropped, and stop_character stands the member and marks
  // it to think.
  c.orders &= static_cast<uint8_t>(~ORDER_SHOOT);
  stop_character(character);
}

bool arm_or_shoot(int32_t character) {
  CharacterRecord& c = characters[character];
  // An unarmed fighter re-equips and draws first, and that alone is its action this step.
  if ((c.flags & ARMED) == 0) {
    auto_equip_character(character);
    c.flags |= ARMED;
    stop_character(character);
    return true;
  }
  // Without a bow skill or arrows, no choice is made here and weapon_slot is untouched.
  if (c.bow_skill == 0 || c.quiver == 0) return false;
  // The bow slot is chosen before the target search, so it stays chosen even when no target is in
  // range.
  c.weapon_slot = 1;
  if (find_ranged_target(character) == 0) return false;
  // Only a number in 1..kCharacterCount is looked up; the target's cell becomes the shot's
  // destination.
  if (c.target > 0 && c.target <= kCharacterCount) {
    const CharacterRecord& t = characters[character_index(c.target)];
    c.dest_row = t.row;
    c.dest_col = t.col;
  }
  c.orders |= ORDER_SHOOT;
  set_character_action(character, ACTION_SHOOT);
  // Clearing ORDER_THINK after the shot starts leaves ORDER_SHOOT as the member's order.
  c.orders &= static_cast<uint8_t>(~ORDER_THINK);
  return true;
}

int32_t chase_prey(int32_t character, int32_t prey) {
  CharacterRecord& c = characters[character];
  // The target is kept as a character number, converted from the prey's index.
  c.target = static_cast<int16_t>(character_number(prey));
  // ORDER_CHASE becomes the whole order byte, replacing any earlier orders.
  if (start_character_walk(character, cell_of(characters[prey]), ORDER_CHASE) != 0) return 1;
  stop_character(character);
  return 0;
}

StrikeOutcome carry_on_strike(int32_t character, const AiRules& rules, int32_t& victim) {
  CharacterRecord& c = characters[character];
  if (rules.chase(character) != 0) return StrikeOutcome::GOES_ON;
  // The blow faces the neighbouring destination cell, turning one facing per step until it does.
  const int32_t toward = get_neighbour_direction(destination_of(c), cell_of(c));
  if (c.facing != toward) {
    turn_toward(character, toward);
    return StrikeOutcome::GOES_ON;
  }
  if (advance_character_animation(character) != 0) return StrikeOutcome::GOES_ON;
  // The target is checked only when the blow falls. One that died during the swing clears the
  // target and asks for a new decision.
  victim = living_target(c.target);
  if (victim == kNoCharacter) {
    c.target = 0;
    rules.request_decision(character);
    return StrikeOutcome::GOES_ON;
  }
  const int32_t damage = roll_melee_hit(victim, character);
  // A zero roll is a miss: STRUCK, with the victim untouched.
  if (damage == 0) return StrikeOutcome::STRUCK;
  const HitResult result = apply_melee_hit(victim, character, damage);
  if (result == HIT_KILLED) return StrikeOutcome::KILLED;
  CharacterRecord& t = characters[victim];
  // Only HIT_WOUNDED starts a recoil, in the victim's own stance; other results leave its action
  // running.
  if (result == HIT_WOUNDED) {
    set_character_action(victim, (t.flags & ARMED) != 0 ? ACTION_RECOIL : ACTION_RECOIL_UNARMED);
  }
  // A victim in the hero's group gets its portrait requested whether or not it recoiled.
  if (t.group == hero_group()) request_portrait(victim);
  return StrikeOutcome::STRUCK;
}

}  // namespace orveld

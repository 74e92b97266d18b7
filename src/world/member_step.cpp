/*
 * Runs one world step of a party member, choosing the work by its action. A standing member loops
 * its idle animation. When ORDER_THINK is set and the decision budget admits it, the member either
 * carries out pending orders or decides anew, and is recorded in last_decided. A walking member
 * turns, animates, then snaps to a cell centre and uses up one path step, checking the chase after
 * each step. A shot launches its arrow at a fixed frame before the end, and a strike checks the
 * chase before it lands the blow.
 */
#include "world/member_step.h"

#include <algorithm>

#include "dialogue/quest_items.h"
#include "economy/ground_piles.h"
#include "world/cell_grid.h"
#include "world/character_actions.h"
#include "world/character_animation.h"
#include "world/character_items.h"
#include "world/combat_rules.h"
#include "world/decision_budget.h"
#include "world/map_exits.h"
#include "world/member_blow.h"
#include "world/member_chase.h"
#include "world/member_decision.h"
#include "world/member_orders.h"
#include "world/member_targets.h"
#include "world/missiles.h"
#include "world/party.h"
#include "world/selection.h"
#include "world/village_ai.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

constexpr uint8_t kOrdersToCarryOut = ORDER_CHASE | ORDER_CLOSE_IN | ORDER_SHOOT | ORDER_MOVE;
constexpr int32_t kShovelKindPlusOne = 25;  // the special item "Лопата"
constexpr int32_t kLaunchFrameFromEnd = 6;
constexpr int32_t kBlowFrame = 2;

bool in_hero_group(const CharacterRecord& c) { return c.group == characters[hero].group; }

void stand(int32_t group, int32_t i) {
  CharacterRecord& c = characters[i];
  // A zero answer means the animation cycle ended. Setting the same action again restarts the
  // loop.
  if (advance_character_animation(i) == 0) set_character_action(i, c.action);
  if (!(c.orders & ORDER_THINK) || !can_run_decision(i)) return;
  last_decided = i;
  if (c.orders & kOrdersToCarryOut)
    carry_out_member_order(i);
  else
    decide_member_action(group, i);
}

// The pile on the arrival cell; a buried one (negative gold) only with the shovel.
void pick_up_on_arrival(int32_t i) {
  const CharacterRecord& c = characters[i];
  // The cell flag is a cheap test made before the pile list is searched.
  if (!(cell_word(cell_of(c)) & CELL_PILE)) return;
  const GroundPileRecord* pile = find_pile_at(c.row, c.col);
  if (pile == nullptr) return;
  if (pile->gold >= 0 || find_hero_quest_item(kShovelKindPlusOne) != 0) pick_up_pile(i);
}

void arrive(int32_t i) {
  CharacterRecord& c = characters[i];
  // An arrival that picks up a pile skips the exit check.
  if (c.flags & PICK_UP_ON_ARRIVAL) {
    c.flags &= static_cast<uint8_t>(~PICK_UP_ON_ARRIVAL);
    pick_up_on_arrival(i);
  } else if (cell_word(cell_of(c)) & CELL_EXIT) {
    check_map_exit(i);
  }
  // MOVE is cleared on every arrival, so stand does not carry the walk out again.
  c.orders &= static_cast<uint8_t>(~ORDER_MOVE);
  stop_character(i);
}

void walk(int32_t i) {
  CharacterRecord& c = characters[i];
  const uint8_t step = c.path[0];
  // An empty path means no route is planned yet. The member plans one only when the decision
  // budget admits it; otherwise it waits for a later step.
  if (step == DIR_NONE) {
    if (can_run_decision(i)) {
      last_decided = i;
      carry_out_member_order(i);
    }
    return;
  }
  if (c.facing != step) {
    turn_toward(i, step);
    return;
  }
  // Until the walk cycle ends, the member stays between cells. The pixel position then snaps to
  // the centre of the cell its record names.
  if (advance_character_animation(i)) return;
  const Pixel centre = get_cell_centre_pixel(cell_of(c));
  c.pixel_x = centre.x;
  c.pixel_y = centre.y;
  // Drops the used step: a path {2,5,NONE,...} becomes {5,NONE,...}, and the freed last slot
  // becomes DIR_NONE.
  std::shift_left(std::begin(c.path), std::end(c.path), 1);
  c.path[kPathLength - 1] = DIR_NONE;
  // The chase may stop the member, or mend the end of the path, before the next step is read.
  if (update_member_chase(i)) return;
  if (c.path[0] != DIR_NONE) {
    set_character_action(i, c.action);
  } else if (cell_of(c) != destination_of(c)) {
    // The path was cut: show walk frame 0 and plan the rest when admitted.
    c.orders |= ORDER_THINK;
    c.frame = 255;
    advance_character_animation(i);
  } else {
    arrive(i);
  }
}

void recoil(int32_t i) {
  const bool portrait = in_hero_group(characters[i]);
  // For the hero's group, the portrait is redrawn when the recoil starts and again when it ends.
  if (portrait && characters[i].frame == 0) request_portrait(i);
  if (advance_character_animation(i)) return;
  stop_character(i);
  if (portrait) request_portrait(i);
}

void die(int32_t i) {
  CharacterRecord& c = characters[i];
  const int32_t frame = c.frame;
  // The body is marked dead, its orders cleared and its cell freed one frame before the last, so
  // the death takes effect before the final frame shows.
  if (frame == c.frame_count - 1) return;  // the body keeps its last frame
  if (frame == c.frame_count - 2) {
    c.orders = 0;
    c.kind |= DEAD;
    vacate_cell(cell_of(c), character_number(i));
    if (in_hero_group(c)) {
      deselect_character(i);
      request_portrait(i);
    }
  }
  advance_character_animation(i);
}

void shoot(int32_t i) {
  CharacterRecord& c = characters[i];
  if (c.frame == 0) {
    const int32_t d = get_direction_toward(destination_of(c), cell_of(c));
    if (c.facing != d) {
      turn_toward(i, d);
      return;
    }
  }
  // The arrow leaves 6 frames before the end. An arrow is spent only when launch_missile answered
  // 1.
  if (c.frame == c.frame_count - kLaunchFrameFromEnd && launch_missile(i) == 1) spend_arrow(c);
  if (advance_character_animation(i) == 0) stop_character(i);
}

void strike(int32_t i) {
  CharacterRecord& c = characters[i];
  if (update_member_chase(i)) return;
  const int32_t d = get_neighbour_direction(destination_of(c), cell_of(c));
  if (c.facing != d) {
    turn_toward(i, d);
    return;
  }
  // At the blow frame, the struck group is alarmed, but only for a target number from 1 to
  // kCharacterCount.
  if (c.frame == kBlowFrame && c.target > 0 && c.target <= kCharacterCount)
    alarm_struck_group(character_index(c.target));
  if (advance_character_animation(i)) return;
  const int32_t t = living_target(c.target);
  if (t == kNoCharacter) {
    c.target = 0;
    stop_character(i);
    return;
  }
  // A kill ends the strike, since the blow has already stood the striker. Otherwise the strike
  // action restarts for another blow.
  if (land_member_blow(i, t)) return;
  set_character_action(i, ACTION_STRIKE);
}

}  // namespace

void update_member(int32_t group, int32_t character) {
  switch (characters[character].action) {
    case ACTION_STAND:
    case ACTION_STAND_UNARMED: stand(group, character); break;
    case ACTION_WALK:
    case ACTION_WALK_UNARMED: walk(character); break;
    case ACTION_RECOIL:
    case ACTION_RECOIL_UNARMED: recoil(character); break;
    case ACTION_DIE:
    case ACTION_DIE_UNARMED: die(character); break;
    case ACTION_SHOOT: shoot(character); break;
    case ACTION_STRIKE: strike(character); break;
    // Any other action leaves the member untouched.
    default: break;
  }
}

}  // namespace orveld

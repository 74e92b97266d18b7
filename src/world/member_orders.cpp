/*
 * Turns a member's order bits into an action, checking them in the order shoot, chase, move, and
 * otherwise striking back at an adjacent chaser. A shot needs the bow slot selected, a bow item, a
 * quiver, a kept or found target and a clear line of fire. Each failure stops the member, and some
 * failures also clear order bits. A shot or walk that starts clears ORDER_THINK.
 */
#include "world/member_orders.h"

#include "economy/economy_tables.h"
#include "economy/item_record.h"
#include "world/character_actions.h"
#include "world/member_targets.h"
#include "world/missiles.h"
#include "world/path_search.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

constexpr int32_t kBowSlot = 1;

void clear_orders(CharacterRecord& x, uint8_t bits) { x.orders &= static_cast<uint8_t>(~bits); }

void start_shot(int32_t character) {
  set_character_action(character, ACTION_SHOOT);
  clear_orders(characters[character], ORDER_THINK);
}

// The shot at a character or an attackable map object; true when it started
// (or when the member was stopped for want of a village to anger).
bool try_shot(int32_t character) {
  CharacterRecord& x = characters[character];
  // A positive target is a character number. A negative one names a map object, and an object can
  // be shot only while a village is current.
  if (x.target > 0) {
    const int32_t t = living_target(x.target);
    if (t == kNoCharacter) return false;
    x.dest_row = characters[t].row;
    x.dest_col = characters[t].col;
  } else {
    if (current_village == kNoVillage) {
      x.target = 0;
      clear_orders(x, ORDER_SHOOT);
      stop_character(character);
      return true;
    }
    // An object index from a saved game may lie past the map's objects.
    const int32_t object = target_map_object_index(x.target);
    if (object < 0 || object >= map_object_count || !(map_objects[object].flags & OBJECT_ATTACKABLE))
      return false;
  }
  // A positive answer starts the shot. A negative one also drops the shoot order. Zero fails but
  // keeps the order.
  const int32_t r = check_line_of_fire(character, x.dest_row, x.dest_col, x.target);
  if (r > 0) {
    start_shot(character);
    return true;
  }
  if (r < 0) clear_orders(x, ORDER_SHOOT);  // too close to shoot
  return false;
}

void carry_out_shot(int32_t character) {
  CharacterRecord& x = characters[character];
  if (x.weapon_slot != kBowSlot || checked_item_number(x.equipment[kBowSlot]) == 0 ||
      checked_item_number(x.quiver) == 0) {
    clear_orders(x, ORDER_SHOOT);
    stop_character(character);
    return;
  }
  // Without a target, a ranged search may supply one, and a target found this way is tried in the
  // same call.
  if (x.target == 0 && find_ranged_target(character) == 0) {
    stop_character(character);
    return;
  }
  if (x.target != 0 && try_shot(character)) return;
  x.target = 0;
  // Only the hero loses its shoot order here. Other members keep it and stop.
  if (character == hero) clear_orders(x, ORDER_SHOOT);
  stop_character(character);
}

}  // namespace

void carry_out_member_order(int32_t character) {
  CharacterRecord& x = characters[character];
  if (x.orders & ORDER_SHOOT) {
    carry_out_shot(character);
    return;
  }
  // With no target to chase, the member stops. When no hostile group is left, choose_member_target
  // has already cleared ORDER_CHASE.
  if ((x.orders & ORDER_CHASE) && choose_member_target(character) == 0) {
    stop_character(character);
    return;
  }
  if (x.orders & (ORDER_CHASE | ORDER_MOVE)) {
    if (find_path(x)) {
      set_character_action(character, (x.flags & ARMED) ? ACTION_WALK : ACTION_WALK_UNARMED);
      clear_orders(x, ORDER_THINK);
    } else {
      clear_orders(x, ORDER_MOVE);
      stop_character(character);
    }
    return;
  }
  if (retaliate_adjacent_attacker(character) == 0) stop_character(character);
}

}  // namespace orveld

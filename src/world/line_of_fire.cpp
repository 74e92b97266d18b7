// The line-of-fire test and the search for a ranged target (declared with
// the missiles, whose flight the test imitates).

#include "economy/economy_tables.h"
#include "economy/item_kinds.h"
#include "economy/items.h"
#include "world/cell_grid.h"
#include "world/decision_budget.h"
#include "world/missile_flight.h"
#include "world/missiles.h"
#include "world/monster_ai.h"
#include "world/party_members.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

constexpr int32_t kTooClose = 3;  // cells; nearer targets are never shot at

// The reach of the bow in slot 1, in cells; 0 without one.
int32_t bow_range(const CharacterRecord& c) {
  // An item number of zero counts as no bow, and the reach is then 0.
  const uint16_t bow = checked_item_number(c.equipment[ITEM_BOW]);
  const EquipmentKind* kind = bow ? find_equipment_kind(items[bow].kind) : nullptr;
  return kind ? kind->range : 0;
}

}  // namespace

// Flies a simulated missile from the shooter's bow hand toward the aim cell. Returns 1 when it
// reaches that cell, 0 when it is blocked or runs out of reach, and -1 for an aim closer than 3
// cells (distance 2, for example, gives -1).
int32_t check_line_of_fire(int32_t shooter, int32_t row, int32_t col, int32_t target) {
  CharacterRecord& c = characters[shooter];
  const Cell aim{row, col};
  const Cell own{c.row, c.col};
  if (get_cell_distance(aim, own) < kTooClose) return -1;
  const std::optional<ObjectSprite> object = object_sprite(target);
  // Every test counts toward this tick's search budget, which update_groups resets to zero.
  ai_searches_this_tick += 1;
  const int32_t d = get_direction_toward(aim, own);
  const Pixel start = get_cell_centre_pixel(own);
  FlightPath p = aim_flight(static_cast<float>(start.x + bow_hand_offsets_dx[d]),
                            static_cast<float>(start.y + bow_hand_offsets_dy[d]), get_cell_centre_pixel(aim));
  // The loop runs reach times sub-steps iterations; without a bow it runs none and the result is
  // 0.
  for (int32_t step = 0; step < bow_range(c) * kMissileSubSteps; ++step) {
    const Cell cell = missile_test_cell(p.x, p.y);
    if (cell == aim) return 1;
    const uint16_t word = cell_word(cell);
    if (word & CELL_MISSILE_STOP) {
      // A stopping cell counts as a hit only when the target number is not positive and
      // hits_object accepts the object; that cell is then written as the shooter's destination.
      if (target > 0 || !hits_object(object)) return 0;
      c.dest_row = static_cast<uint16_t>(cell.row);
      c.dest_col = static_cast<uint16_t>(cell.col);
      return 1;
    }
    const int32_t occupant = word & CELL_OCCUPANT_MASK;
    // Any occupant other than the CELL_BLOCKED marker stops the shot; a blocked marker lets it fly
    // on.
    if (occupant != 0 && occupant != CELL_BLOCKED) return 0;
    p.x = p.x + p.step_x;
    p.y = p.y + p.step_y;
  }
  return 0;
}

// Returns 1 after setting `target` to the first living member, in member order rather than
// nearness, of the nearest hostile group that has a clear line. Returns 0 when no bow or quiver is
// ready or when no member can be hit.
int32_t find_ranged_target(int32_t character) {
  CharacterRecord& c = characters[character];
  if (c.weapon_slot != ITEM_BOW || checked_item_number(c.equipment[ITEM_BOW]) == 0 ||
      checked_item_number(c.quiver) == 0)
    return 0;
  const int32_t hostile = find_nearest_hostile_group(c.group);
  if (hostile == kNone) {
    // With no hostile group at all, the shoot order is dropped.
    c.orders &= static_cast<uint8_t>(~ORDER_SHOOT);
    return 0;
  }
  ai_searches_this_tick += 1;
  const CharacterRange members = group_members(hostile);
  for (int32_t i = members.first; i < members.end; ++i) {
    const CharacterRecord& m = characters[i];
    if (!is_alive(m)) continue;
    if (check_line_of_fire(character, m.row, m.col, character_number(i)) == 1) {
      c.target = static_cast<int16_t>(character_number(i));
      return 1;
    }
  }
  return 0;
}

}  // namespace orveld

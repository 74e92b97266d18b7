/*
 * Picks the order in which a human's six equipment slots are drawn, and which weapon and shield
 * slots use their held look. It uses three fixed tables: armed and bow by pose and facing,
 * sheathed by facing only. choose_equipment_drawing masks the facing and takes the sheathed table
 * when ARMED is clear. Otherwise it maps the action to a pose with equipment_pose and chooses
 * between the bow and armed tables. work_out_worn_equipment walks the chosen order and asks
 * shows_held_look per slot.
 */
#include "graphics/equipment_order.h"

#include "world/character_record.h"

namespace orveld {

// Each row is one order of the slots 0 to 5, first drawn first; every row in all three tables
// starts with slot 3.
const std::array<std::array<EquipmentOrder, kFacings>, kEquipmentPoses> equipment_order_armed = {{
    {{{3, 2, 0, 4, 5, 1}, {3, 5, 2, 4, 0, 1}, {3, 5, 4, 0, 2, 1}, {3, 5, 4, 1, 0, 2},
      {3, 4, 1, 0, 2, 5}, {3, 4, 1, 0, 2, 5}, {3, 1, 4, 0, 2, 5}, {3, 0, 2, 1, 4, 5}}},
    {{{3, 2, 1, 4, 0, 5}, {3, 2, 1, 4, 0, 5}, {3, 2, 1, 4, 0, 5}, {3, 4, 0, 1, 2, 5},
      {3, 2, 5, 0, 4, 1}, {3, 5, 0, 4, 1, 2}, {3, 5, 4, 1, 0, 2}, {3, 2, 1, 4, 0, 5}}},
    {{{3, 2, 0, 4, 1, 5}, {3, 2, 0, 5, 4, 1}, {3, 5, 4, 2, 0, 1}, {3, 5, 4, 0, 1, 2},
      {3, 2, 5, 4, 0, 1}, {3, 4, 1, 0, 2, 5}, {3, 4, 1, 0, 2, 5}, {3, 0, 2, 1, 4, 5}}},
    {{{3, 2, 0, 4, 5, 1}, {3, 5, 4, 2, 1, 0}, {3, 5, 4, 2, 1, 0}, {3, 5, 4, 1, 0, 2},
      {3, 4, 2, 1, 0, 5}, {3, 4, 1, 0, 2, 5}, {3, 1, 0, 2, 4, 5}, {3, 0, 2, 1, 4, 5}}},
}};

const std::array<std::array<EquipmentOrder, kFacings>, kEquipmentPoses> equipment_order_bow = {{
    {{{3, 2, 0, 1, 4, 5}, {3, 2, 0, 1, 4, 5}, {3, 4, 0, 2, 1, 5}, {3, 4, 5, 1, 0, 2},
      {3, 5, 4, 1, 0, 2}, {3, 5, 4, 1, 0, 2}, {3, 5, 4, 1, 0, 2}, {3, 0, 2, 1, 4, 5}}},
    {{{3, 2, 1, 4, 0, 5}, {3, 2, 1, 4, 0, 5}, {3, 2, 1, 4, 0, 5}, {3, 4, 0, 1, 2, 5},
      {3, 2, 5, 0, 4, 1}, {3, 5, 0, 4, 1, 2}, {3, 5, 4, 1, 0, 2}, {3, 2, 1, 4, 0, 5}}},
    {{{3, 2, 0, 4, 1, 5}, {3, 2, 0, 5, 4, 1}, {3, 5, 4, 2, 0, 1}, {3, 5, 4, 0, 1, 2},
      {3, 2, 5, 4, 0, 1}, {3, 4, 1, 0, 2, 5}, {3, 4, 1, 0, 2, 5}, {3, 0, 2, 1, 4, 5}}},
    {{{3, 2, 1, 4, 0, 5}, {3, 2, 1, 4, 0, 5}, {3, 4, 2, 1, 0, 5}, {3, 4, 1, 0, 2, 5},
      {3, 2, 5, 4, 1, 0}, {3, 5, 0, 4, 1, 2}, {3, 5, 4, 1, 0, 2}, {3, 2, 1, 4, 0, 5}}},
}};

const std::array<EquipmentOrder, kFacings> equipment_order_sheathed = {{
    {3, 2, 4, 1, 0, 5}, {3, 2, 4, 0, 1, 5}, {3, 2, 4, 0, 1, 5}, {3, 2, 4, 0, 1, 5},
    {3, 2, 4, 0, 5, 1}, {3, 2, 5, 4, 1, 0}, {3, 2, 5, 4, 1, 0}, {3, 2, 4, 5, 1, 0},
}};

// The result indexes the tables' first dimension, so it stays within 0 to kEquipmentPoses - 1;
// every action not listed falls to pose 0.
int32_t equipment_pose(uint8_t action) {
  switch (action) {
    case ACTION_WALK: return 3;
    case ACTION_STRIKE: return 2;
    case ACTION_SHOOT: return 1;
    default: return 0;
  }
}

EquipmentDrawing choose_equipment_drawing(const CharacterRecord& c) {
  // A facing read from a saved game could lie outside the eight directions.
  const int32_t facing = c.facing & (kFacings - 1);
  // Sheathed: no slot gets the held look, so both held slots are -1.
  if ((c.flags & ARMED) == 0) return {equipment_order_sheathed[facing], -1, -1};
  const int32_t pose = equipment_pose(c.action);
  const int32_t weapon = c.weapon_slot;
  // Example: a bow (slot 1) while striking lands here with held weapon -1 and shield 5, drawn
  // slung. A weapon in slot 0 while walking takes equipment_order_armed[3][facing] with held slots
  // 0 and 5.
  if (weapon != kBowSlot || pose == equipment_pose(ACTION_STRIKE)) {
    // A bow being swung shows its slung look; the shield is held ready.
    return {equipment_order_armed[pose][facing], weapon == kBowSlot ? -1 : weapon, kShieldSlot};
  }
  // A bow in any pose but striking uses the bow table; the bow is held and the shield is not.
  return {equipment_order_bow[pose][facing], kBowSlot, -1};
}

}  // namespace orveld

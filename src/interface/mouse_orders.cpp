/*
 * Writes a character's destination, orders, target and pick-up flag directly into its record.
 * order_walk builds on order_destination, and both order_walk and order_attack set path step 1 to
 * DIR_NONE, so the current walk ends after its next cell.
 */
#include "interface/mouse_orders.h"

#include "world/character_record.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

// The path's second step: the walk goes on to the next cell, then stops.
constexpr int kPathCutStep = 1;

}  // namespace

void order_destination(int32_t character, Cell cell) {
  CharacterRecord& c = characters[static_cast<size_t>(character)];
  c.dest_row = static_cast<uint16_t>(cell.row);
  c.dest_col = static_cast<uint16_t>(cell.col);
}

void order_walk(int32_t character, Cell cell, uint8_t orders, bool pick_up) {
  order_destination(character, cell);
  CharacterRecord& c = characters[static_cast<size_t>(character)];
  c.orders = orders;
  c.path[kPathCutStep] = DIR_NONE;
  // The flag is also cleared, so a walk ordered without pick_up does not keep an earlier pick-up.
  if (pick_up)
    c.flags |= PICK_UP_ON_ARRIVAL;
  else
    c.flags &= static_cast<uint8_t>(~PICK_UP_ON_ARRIVAL);
}

void order_attack(int32_t character, int16_t target, uint8_t orders) {
  CharacterRecord& c = characters[static_cast<size_t>(character)];
  c.target = target;
  c.orders = orders;
  // The destination is left as it was; only the target and the orders change.
  c.path[kPathCutStep] = DIR_NONE;
}

}  // namespace orveld

/*
 * Both tests only read the character and, for the quiver, the item table reached through
 * checked_item_number.
 */
#include "economy/bow_readiness.h"

#include "economy/economy_tables.h"
#include "economy/item_kinds.h"
#include "economy/item_record.h"

namespace orveld {

bool is_ready_to_shoot(const CharacterRecord& c) {
  return c.weapon_slot == ITEM_BOW && c.equipment[ITEM_BOW] != 0 && c.quiver != 0 && (c.flags & ARMED) != 0;
}

bool has_burning_arrows(const CharacterRecord& c) {
  return c.quiver != 0 && items[checked_item_number(c.quiver)].bane == kIncendiaryBane;
}

}  // namespace orveld

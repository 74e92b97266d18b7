// The mode of a village's group: a hostile village fights any party member
// inside its home rectangle, a foreign one only an armed stranger.

#include "economy/economy_tables.h"
#include "economy/item_record.h"
#include "economy/items.h"
#include "world/monster_targets.h"
#include "world/party_members.h"
#include "world/village_ai.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

bool is_weapon(uint16_t item) {
  const uint16_t number = checked_item_number(item);
  if (number == 0) return false;
  const uint8_t item_class = items[number].item_class;
  return item_class == ITEM_AXE || item_class == ITEM_BOW || item_class == ITEM_BLADE;
}

// A weapon in hand or in the backpack.
bool carries_weapon(const CharacterRecord& c) {
  for (const int32_t slot : {ITEM_AXE, ITEM_BOW, ITEM_BLADE}) {
    if (c.equipment[slot] != 0) return true;
  }
  for (const uint16_t item : backpack_items(c)) {
    if (is_weapon(item)) return true;
  }
  return false;
}

bool trespasses(const CharacterRecord& c, const GroupRecord& g, uint8_t flags) {
  if (!is_alive(c) || !inside_home(c, g)) return false;
  if ((flags & VILLAGE_HOSTILE) != 0) return true;
  return c.body_set != (g.kind & GROUP_CULTURE_MASK) && carries_weapon(c);
}

}  // namespace

int32_t update_village_group_mode(int32_t village) {
  if (village < 0 || village >= kVillageCount) return 0;
  const VillageRecord& v = villages[village];
  GroupRecord* g = group_record(v.group);
  if (g == nullptr) return 0;
  if ((v.flags & (VILLAGE_HOSTILE | VILLAGE_FOREIGN)) != 0) {
    const CharacterRange party = party_members();
    for (int32_t i = party.first; i < party.end; ++i) {
      if (!trespasses(characters[i], *g, v.flags)) continue;
      g->enemy_group = static_cast<uint8_t>(party_group);
      g->mode = GROUP_ATTACKING;
      return 1;
    }
  }
  g->mode = GROUP_CALM;
  return 0;
}

}  // namespace orveld

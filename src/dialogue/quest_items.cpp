/*
 * Finds, takes and gives the hero's special items. Kinds are numbered from 1 so that 0 can mean
 * none, and the accepted range 1 to 256 covers every 8-bit kind.
 */
#include "dialogue/quest_items.h"

#include "dialogue/script_context.h"
#include "economy/economy_tables.h"
#include "economy/equipping.h"
#include "economy/ground_piles.h"
#include "economy/items.h"
#include "world/character_items.h"

namespace orveld {

int32_t find_hero_quest_item(int32_t kind_plus_one) {
  if (kind_plus_one < 1 || kind_plus_one > UINT8_MAX + 1) return 0;
  // The backpack slot is -1 when absent, so adding 1 gives 0 for none and 1 for slot 0.
  return find_hero_backpack_item(ITEM_SPECIAL, static_cast<uint8_t>(kind_plus_one - 1)) + 1;
}

int32_t script_take_quest_item(int32_t kind_plus_one) {
  const int32_t slot = find_hero_quest_item(kind_plus_one);
  if (slot == 0) return 0;
  // A nonzero slot means hero_record found a hero, because find_hero_backpack_item answers -1
  // without one.
  CharacterRecord& h = *hero_record();
  const uint16_t item = h.backpack[slot - 1];
  remove_item_from_backpack(h, item);
  free_item(items[item]);
  return 1;
}

int32_t script_give_quest_item(int32_t kind_plus_one) {
  CharacterRecord* h = hero_record();
  if (h == nullptr || kind_plus_one < 1 || kind_plus_one > UINT8_MAX + 1) return 0;
  ItemRecord* item = allocate_item();
  if (item == nullptr) return 0;
  item->item_class = ITEM_SPECIAL;
  item->kind = static_cast<uint8_t>(kind_plus_one - 1);
  const uint16_t number = item_number(*item);
  if (insert_item_into_backpack(*h, number) == 1 || drop_item_at(h->row, h->col, number) == 1) return 1;
  // Nowhere to put it: an item in use that nobody holds would be lost for good.
  free_item(*item);
  return 0;
}

}  // namespace orveld

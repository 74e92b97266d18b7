#include "world/character_items.h"

#include "economy/economy_tables.h"
#include "economy/items.h"
#include "platform/call_log.h"
#include "world/decision_budget.h"

namespace orveld {

void free_character_items(const CharacterRecord& character) {
  for (const uint16_t number : carried_items(character)) {
    if (checked_item_number(number) != 0) free_item(items[number]);
  }
}

int32_t insert_item_into_backpack(CharacterRecord& character, uint16_t item) {
  if (character.backpack[kBackpackSlots - 1] != 0) return 0;
  // By index: a packed record's arrays may lie at odd addresses.
  for (int i = kBackpackSlots - 1; i > 0; --i) character.backpack[i] = character.backpack[i - 1];
  character.backpack[0] = item;
  return 1;
}

void spend_arrow(CharacterRecord& character) {
  const uint16_t quiver = checked_item_number(character.quiver);
  if (quiver == 0) return;
  ItemRecord& arrows = items[quiver];
  if (--arrows.count != 0) return;
  arrows.item_class = ITEM_FREE;
  character.quiver = 0;
}

// TODO(orveld): the choice of weapons and armour; for now only the search is counted.
void auto_equip_character(int32_t) {
  platform::log_call("auto_equip_character");
  ai_searches_this_tick += 1;
}

}  // namespace orveld

#include "world/character_items.h"

#include "common/saturate.h"
#include "economy/economy_tables.h"
#include "economy/equipping.h"
#include "economy/items.h"
#include "world/decision_budget.h"
#include "world/world_tables.h"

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
  // A count from a file at the bottom of the range stays there.
  arrows.count = count_down(arrows.count);
  if (arrows.count != 0) return;
  arrows.item_class = ITEM_FREE;
  character.quiver = 0;
}

int32_t auto_equip_character(int32_t character) {
  ai_searches_this_tick += 1;
  CharacterRecord& c = characters[static_cast<size_t>(character)];
  fill_empty_quiver(c);
  // Weapons and armour first, the blade last: it is only the spare weapon.
  for (const int slot : {ITEM_AXE, ITEM_BOW, ITEM_BODY_ARMOUR, ITEM_HELMET, ITEM_SHIELD, ITEM_BLADE})
    equip_first_usable_item(c, slot);
  c.weapon_slot = choose_weapon_slot(c);
  return character;
}

}  // namespace orveld

/*
 * Bounded lookups of the hero, the interlocutor and the current village by their global indices,
 * plus small helpers the dialogue scripts share. Each lookup answers null for an index outside its
 * table, negative ones included, and the helpers build on hero_record.
 */
#include "dialogue/script_context.h"

#include <algorithm>

#include "common/saturate.h"
#include "economy/economy_tables.h"
#include "economy/exchange.h"
#include "world/world_tables.h"

namespace orveld {

CharacterRecord* hero_record() { return hero >= 0 && hero < kCharacterCount ? &characters[hero] : nullptr; }

CharacterRecord* interlocutor_record() {
  return interlocutor >= 0 && interlocutor < kCharacterCount ? &characters[interlocutor] : nullptr;
}

VillageRecord* current_village_record() {
  return current_village >= 0 && current_village < kVillageCount ? &villages[current_village] : nullptr;
}

int32_t find_hero_backpack_item(uint8_t item_class, uint8_t kind) {
  const CharacterRecord* h = hero_record();
  if (h == nullptr) return -1;
  for (int32_t slot = 0; slot < kBackpackSlots; ++slot) {
    // A stray number reads as 0 and the slot is skipped.
    const uint16_t item = checked_item_number(h->backpack[slot]);
    if (item != 0 && items[item].item_class == item_class && items[item].kind == kind) return slot;
  }
  return -1;
}

int16_t saturate_to_skill(int64_t value) {
  // Example: 40000 becomes 32767 and -40000 becomes -32768.
  return static_cast<int16_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
}

int32_t add_hero_money(int64_t amount) {
  CharacterRecord* h = hero_record();
  if (h == nullptr) return 0;
  // The sum is formed in 64 bits before saturate_to_int, so adding near the limit does not wrap.
  h->money = saturate_to_int(h->money + amount);
  return 1;
}

}  // namespace orveld

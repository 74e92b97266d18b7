/*
 * Sums the grams of a character's carried items in 64 bits, saturates the sum to int32, and tests
 * a load against a limit based on endurance.
 */
#include "economy/carrying.h"

#include "common/saturate.h"
#include "economy/economy_tables.h"
#include "economy/items.h"

namespace orveld {

int32_t compute_carried_weight(const CharacterRecord& character) {
  int64_t grams = 0;
  for (const uint16_t number : carried_items(character)) {
    const uint16_t item = checked_item_number(number);
    if (item != 0) grams += get_item_weight(items[item]);
  }
  return saturate_to_int(grams);
}

int32_t carry_limit(const CharacterRecord& character) {
  // Endurance 30 gives 30*1000/3 + 10000 = 20000 grams.
  return character.endurance * 1000 / 3 + 10000;
}

bool can_carry(const CharacterRecord& character, int32_t extra_grams) {
  return static_cast<int64_t>(compute_carried_weight(character)) + extra_grams <=
         carry_limit(character);
}

}  // namespace orveld

/*
 * Reads and changes the hero's record for the quest scripts. Each function looks the hero up
 * through hero_record and answers 0 when there is none, else 1 or the outcome of its test. The
 * tests wrap a small lambda in holds_for. The setters of the two extra enchantment slots share
 * set_enchantment, which writes through a member pointer. Item numbers go through
 * checked_item_number, so a stray number reads as an empty slot.
 */
#include "dialogue/hero_scripts.h"

#include "dialogue/quest_items.h"
#include "dialogue/script_context.h"
#include "economy/economy_tables.h"
#include "economy/items.h"
#include "world/character_values.h"

namespace orveld {
namespace {

constexpr int8_t kNoEnchantment = -1;
constexpr int8_t kBlessing = 70;            // the magic property row the blessing acts as
constexpr int8_t kHareTailEnchantment = 19;
constexpr int32_t kHareTailKindPlusOne = 35;  // the special item "Заячий хвост"
constexpr int16_t kCharmingCharisma = 60;

// Sets an extra enchantment of the hero: 1, or 0 without a hero.
int32_t set_enchantment(int8_t CharacterRecord::*which, int8_t value) {
  CharacterRecord* h = hero_record();
  if (h == nullptr) return 0;
  h->*which = value;
  return 1;
}

}  // namespace

int32_t script_set_hero_extra_enchantment_2() {
  return set_enchantment(&CharacterRecord::extra_property_2, kBlessing);
}

int32_t script_has_hero_extra_enchantment_2() {
  // A slot counts as enchanted when it holds 0 or more; kNoEnchantment (-1) marks it empty, and
  // that is what script_clear_hero_extra_enchantment_1 writes.
  return holds_for(hero_record(), [](const CharacterRecord& h) { return h.extra_property_2 >= 0; });
}

int32_t script_has_hero_extra_enchantment_1() {
  return holds_for(hero_record(), [](const CharacterRecord& h) { return h.extra_property_1 >= 0; });
}

int32_t script_set_hero_extra_enchantment_1() {
  // find_hero_quest_item answers slot + 1, so any nonzero result means the item is carried and the
  // enchantment is refused; the argument 35 looks up kind 34.
  if (find_hero_quest_item(kHareTailKindPlusOne) != 0) return 0;
  return set_enchantment(&CharacterRecord::extra_property_1, kHareTailEnchantment);
}

int32_t script_clear_hero_extra_enchantment_1() {
  return set_enchantment(&CharacterRecord::extra_property_1, kNoEnchantment);
}

int32_t script_is_hero_wounded() {
  return holds_for(hero_record(), [](const CharacterRecord& h) { return h.hit_points < kFullHitPoints; });
}

int32_t script_has_hero_charisma_over_60() {
  // Strictly above: a charisma of exactly 60 fails the test.
  return holds_for(hero_record(), [](const CharacterRecord& h) { return h.charisma > kCharmingCharisma; });
}

int32_t script_has_hero_unidentified_item() {
  return holds_for(hero_record(), [](const CharacterRecord& h) {
    // The loop stops at the first valid item whose flags carry ITEM_UNIDENTIFIED.
    for (const uint16_t number : carried_items(h)) {
      const uint16_t item = checked_item_number(number);
      if (item != 0 && (items[item].flags & ITEM_UNIDENTIFIED)) return true;
    }
    return false;
  });
}

int32_t script_identify_hero_items() {
  CharacterRecord* h = hero_record();
  if (h == nullptr) return 0;
  identify_character_items(*h);
  return 1;
}

int32_t script_give_ring() {
  CharacterRecord* h = hero_record();
  if (h == nullptr) return 0;
  // Slots are scanned in order, so the ring lands in the first empty one; a slot whose number
  // fails checked_item_number counts as empty.
  for (int32_t j = 0; j < kBackpackSlots; ++j) {
    if (checked_item_number(h->backpack[j]) != 0) continue;
    // The slot is known to be free before a record is taken, so that a full
    // backpack never leaves a new ring that nobody holds.
    ItemRecord* ring = allocate_item();
    // With no free item record nothing has changed yet, so returning 0 leaves the backpack as it
    // was.
    if (ring == nullptr) return 0;
    ring->item_class = ITEM_RING;
    ring->kind = kQuestRingKind;
    h->backpack[j] = item_number(*ring);
    return 1;
  }
  return 0;
}

int32_t add_hero_experience(int32_t amount) {
  CharacterRecord* h = hero_record();
  if (h == nullptr) return 0;
  add_experience(*h, amount);
  return 1;
}

// The slot is -1 when absent, so >= 0 turns it into 1 or 0; only the alchemy class is searched, so
// a matching kind of another class does not count.
int32_t has_hero_herb(uint8_t kind) { return find_hero_backpack_item(ITEM_ALCHEMY, kind) >= 0; }

}  // namespace orveld

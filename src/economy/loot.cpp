// What a dead character leaves on its cell: its backpack, its money and a
// share of its strength in gold, now and then a piece of equipment or
// jewellery won from it, and a creature's sting.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "common/random.h"
#include "economy/economy_tables.h"
#include "economy/exchange.h"
#include "economy/ground_piles.h"
#include "economy/items.h"
#include "economy/money_flows.h"
#include "economy/new_items.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

constexpr int32_t kLootRollChance = 30;      // of 101, for a corpse with nothing on it
constexpr int32_t kLootItemThreshold = 85;   // rolls of 86 to 100 of 101 win an item
constexpr int32_t kLoreCap = 100;

// Loot rolls by the winning roll (of 101).
constexpr int32_t kRollWeapon = 86;
constexpr int32_t kRollArmour = 87;
constexpr int32_t kRollLastRing = 94;
constexpr int32_t kRollLastBracelet = 97;

CharacterRecord* hero_record() {
  return hero >= 0 && hero < kCharacterCount ? &characters[hero] : nullptr;
}

// A magic property as loot gives it. The hero may see through it at once;
// a weapon seen through that way teaches the hero a little lore.
void give_property(ItemRecord& item, int32_t level, bool teaches_lore) {
  CharacterRecord* h = hero_record();
  const int32_t lore = h != nullptr ? h->lore_skill : 0;
  if (random_next() % 100 > lore) {
    item.flags |= ITEM_UNIDENTIFIED;
  } else if (teaches_lore && h != nullptr) {
    h->lore_skill = static_cast<int16_t>(std::min<int32_t>(h->lore_skill + 1, kLoreCap));
  }
  item.magic_property = draw_loot_property(level);
}

// The item a winning roll makes of a fresh record. Both tiers are drawn for
// every item won, t5 then t4, before anything else about it; the parts of
// its row are then drawn left to right.
void make_loot_item(ItemRecord& item, int32_t roll, int32_t level) {
  const int32_t t5 = draw_tier(level, 5);
  const int32_t t4 = draw_tier(level, 4);
  if (roll == kRollWeapon) {
    const int32_t kind = (random_next() % 9) * 3 + t5;
    item.kind = static_cast<uint8_t>(kind);
    item.item_class = weapon_class(kind);
    set_new_wear(item);
    if (random_next() % 101 < 10) give_property(item, level, true);
  } else if (roll == kRollArmour) {
    const int32_t piece = random_next() % 3;
    const int32_t column = (random_next() % 3) * kArmourColumnRows;
    if (piece == 0) {
      item.kind = static_cast<uint8_t>(column + kBodyArmourRow + t5);
      item.item_class = ITEM_BODY_ARMOUR;
    } else if (piece == 1) {
      item.kind = static_cast<uint8_t>(column + kShieldRow + t4);
      item.item_class = ITEM_SHIELD;
    } else {
      item.kind = static_cast<uint8_t>(column + kHelmetRow + t4);
      item.item_class = ITEM_HELMET;
    }
    set_new_wear(item);
    if (random_next() % 100 < 7) give_property(item, level, false);
  } else {
    if (roll <= kRollLastRing) {
      item.kind = static_cast<uint8_t>(kRingRow + t5);
      item.item_class = ITEM_RING;
    } else if (roll <= kRollLastBracelet) {
      item.kind = static_cast<uint8_t>(kBraceletRow + t5);
      item.item_class = ITEM_BRACELET;
    } else {
      item.kind = static_cast<uint8_t>(t5);
      item.item_class = ITEM_NECKLACE;
    }
    give_property(item, level, false);
  }
}

int32_t used_backpack_slots(const CharacterRecord& c) {
  int32_t n = 0;
  for (int32_t j = 0; j < kBackpackSlots; ++j)
    if (checked_item_number(c.backpack[j]) != 0) ++n;
  return n;
}

// A pile's gold holds 16 bits; a richer pile stops at the limit instead of
// wrapping round to buried gold.
int16_t add_gold(int16_t gold, int64_t more) {
  return static_cast<int16_t>(std::clamp<int64_t>(gold + more, std::numeric_limits<int16_t>::min(),
                                                  std::numeric_limits<int16_t>::max()));
}

}  // namespace

GroundPileRecord* drop_character_loot(int32_t corpse, int32_t gold_range, int32_t level) {
  if (corpse < 0 || corpse >= kCharacterCount) return nullptr;
  // The end of an open exchange fills the traded backpack again from the
  // trade lists: once the backpack lies on the ground, that would hold its
  // items twice. The exchange is cancelled while the backpack is whole.
  if (is_side_of_open_exchange(corpse)) {
    cancel_open_exchange();
    pile_requests |= PILE_REQUEST_EXCHANGE_CANCELLED;
  }
  CharacterRecord& c = characters[corpse];
  if (!(used_backpack_slots(c) > 0 || c.money != 0 || random_next() % 101 <= kLootRollChance ||
        c.venom != 0))
    return nullptr;

  GroundPileRecord* pile = pile_on_cell(c.row, c.col);
  const bool made_here = pile == nullptr;
  if (made_here) pile = append_pile(c.row, c.col);
  if (pile == nullptr) return nullptr;

  // The corpse keeps its money field as it was.
  const int32_t gold_before = std::abs(int32_t{pile->gold});
  pile->gold = add_gold(pile->gold, int64_t{c.money} + (gold_range >= 2 ? random_next() % gold_range : 0));
  note_money_flow(MONEY_LOOT, std::abs(int32_t{pile->gold}) - gold_before);

  int32_t slot = first_free_pile_slot(*pile);
  for (int32_t j = 0; j < kBackpackSlots && slot < kPileItemSlots; ++j) {
    const uint16_t number = checked_item_number(c.backpack[j]);
    if (number == 0) continue;
    pile->items[slot++] = number;
    c.backpack[j] = 0;
  }

  if (slot < kPileItemSlots && level > 0) {
    const int32_t roll = random_next() % 101;
    if (roll > kLootItemThreshold) {
      if (ItemRecord* item = allocate_item()) {
        make_loot_item(*item, roll, level);
        pile->items[slot++] = item_number(*item);
      }
    }
  }

  if (slot < kPileItemSlots && c.venom != 0) {
    if (ItemRecord* sting = allocate_item()) {
      sting->item_class = ITEM_ALCHEMY;
      sting->kind = POTION_STING;
      sting->potency = 1.0f;
      sting->poison = static_cast<uint16_t>(c.venom);
      pile->items[slot++] = item_number(*sting);
    }
  }

  if (pile->gold == 0 && pile->items[0] == 0) {
    if (made_here) remove_pile(*pile);
    return nullptr;
  }
  pile->picture = get_pile_image(*pile);
  place_pile_picture(*pile);
  return pile;
}

}  // namespace orveld

/*
 * Draws the random parts of a new weapon, piece of armour or jewel from a level, and fills in the
 * item's class and wear from the kind tables. Each function works alone. The draws take values
 * from random_next, so a draw that is skipped leaves the sequence untouched for the next draw.
 */
#include "economy/new_items.h"

#include "common/random.h"
#include "economy/items.h"

namespace orveld {

namespace {

constexpr int32_t kJewelTierDivisor = 5;
constexpr int32_t kPropertyGroups = 5;
constexpr int32_t kPropertyGroupRows = 10;

}  // namespace

int32_t draw_tier(int32_t level, int32_t divisor) {
  // For example, level 12 with divisor 5 gives 12 / 5 + 1 = 3 tiers, so the tier is 0 to 2. At
  // level 4 there is a single tier, so 0 is returned without a draw.
  const int32_t tiers = level / divisor + 1;
  return tiers >= 2 ? random_next() % tiers : 0;
}

int32_t draw_jewel_tier(int32_t level) {
  // There is no + 1 here, unlike draw_tier. Level 9 gives 1 tier and so tier 0 without a draw,
  // while level 10 gives 2 tiers, so tier 0 or 1.
  const int32_t tiers = level / kJewelTierDivisor;
  return tiers >= 2 ? random_next() % tiers : 0;
}

uint8_t weapon_class(int32_t row) {
  const int32_t place = row % kWeaponColumnRows;
  // For example, row 13 is place 4 in its column: at or past kAxeRow but below kBowRow, so it is
  // an axe.
  return place < kAxeRow ? ITEM_BLADE : place < kBowRow ? ITEM_AXE : ITEM_BOW;
}

void set_new_wear(ItemRecord& item) {
  const EquipmentKind* row = find_kind_row(KindTable::EQUIPMENT, item.kind).equipment;
  // A kind missing from the equipment table leaves the item at wear 0 of 0.
  const float quality = row != nullptr ? static_cast<float>(row->quality) : 0.0f;
  item.wear_max = quality;
  item.wear = quality;
}

int8_t draw_loot_property(int32_t level) {
  const int32_t limit = get_enchantment_power_limit(level);
  // With a limit below 2 the column is 0 and no value is drawn.
  const int32_t column = limit >= 2 ? random_next() % limit : 0;
  // There are two draws, column first and then group. For example, group 3 with column 2 gives
  // property 32.
  return static_cast<int8_t>((random_next() % kPropertyGroups) * kPropertyGroupRows + column);
}

}  // namespace orveld

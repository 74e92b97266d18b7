/*
 * Finds the village a character lives in, and reads or empties the goods slots of one of that
 * village's shops. village_of goes from the character to its group, then to the group's map, then
 * to the village on that map. shop_goods and take_from_shop both use goods_count and goods_slot,
 * which pick the slot array and its length by shop number; any shop other than healer or smith
 * counts as the merchant.
 */
#include "economy/trade_shops.h"

#include "economy/economy_tables.h"
#include "world/monster_targets.h"
#include "world/world_tables.h"

namespace orveld {

VillageRecord* village_of(int32_t character) {
  if (character < 0 || character >= kCharacterCount) return nullptr;
  const GroupRecord* group = group_record(characters[character].group);
  if (group == nullptr) return nullptr;
  const int32_t v = find_village(group->map);
  return v == kNoVillage ? nullptr : &villages[v];
}

namespace {

// The slots are read and written one by one, by index: a village record is
// packed, so its slot arrays may lie at odd addresses.
int32_t goods_count(int32_t shop) {
  switch (shop) {
    case kHealerShop: return kHealerGoodsCount;
    case kSmithShop: return kSmithStock;
    default: return kMerchantStock;
  }
}

uint16_t goods_slot(const VillageRecord& village, int32_t shop, int32_t i) {
  switch (shop) {
    // Goods index i maps to healer_slots[3 + i], so i from 0 to 23 reaches slots 3 to 26 and never
    // touches the quota slots 0 to 2.
    case kHealerShop: return village.healer_slots[kHealerGoodsFirst + i];
    case kSmithShop: return village.smith_stock[i];
    default: return village.merchant_stock[i];
  }
}

void empty_goods_slot(VillageRecord& village, int32_t shop, int32_t i) {
  switch (shop) {
    case kHealerShop: village.healer_slots[kHealerGoodsFirst + i] = 0; break;
    case kSmithShop: village.smith_stock[i] = 0; break;
    default: village.merchant_stock[i] = 0; break;
  }
}

}  // namespace

std::vector<uint16_t> shop_goods(const VillageRecord& village, int32_t shop) {
  std::vector<uint16_t> goods;
  for (int32_t i = 0; i < goods_count(shop); ++i) goods.push_back(goods_slot(village, shop, i));
  return goods;
}

void take_from_shop(VillageRecord& village, int32_t shop, uint16_t item) {
  // Only the first slot holding the item is emptied, so a duplicate stays on sale; if no slot
  // holds it, nothing changes.
  for (int32_t i = 0; i < goods_count(shop); ++i) {
    if (goods_slot(village, shop, i) == item) {
      empty_goods_slot(village, shop, i);
      return;
    }
  }
}

}  // namespace orveld

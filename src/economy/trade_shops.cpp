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

std::span<uint16_t> shop_goods(VillageRecord& village, int32_t shop) {
  switch (shop) {
    case kHealerShop: return {village.healer_slots + kHealerGoodsFirst, kHealerGoodsCount};
    case kSmithShop: return {village.smith_stock, kSmithStock};
    default: return {village.merchant_stock, kMerchantStock};
  }
}

}  // namespace orveld

#pragma once
// The shops a trade may be with: the healer's, merchant's and smith's goods
// of the village where the trading character lives.

#include <cstdint>
#include <vector>

#include "economy/village_record.h"

namespace orveld {

/// `get_village_role` and the shop's `exchange_partner`: 2 healer, 3 merchant, 4 smith.
inline constexpr int32_t kHealerShop = 2;
inline constexpr int32_t kSmithShop = 4;
/// The healer's goods lie in slots 3 to 26 of `healer_slots`.
inline constexpr int32_t kHealerGoodsFirst = 3;
inline constexpr int32_t kHealerGoodsCount = 24;

/// The village of the character's (an index) group, or null.
VillageRecord* village_of(int32_t character);

/// A copy of the item numbers in the goods slots of a shop (kHealerShop to
/// kSmithShop) of the village, in slot order.
std::vector<uint16_t> shop_goods(const VillageRecord& village, int32_t shop);
/// Empties the first goods slot of the shop that holds the item, if any.
void take_from_shop(VillageRecord& village, int32_t shop, uint16_t item);

}  // namespace orveld

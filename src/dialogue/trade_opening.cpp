#include "dialogue/trade_opening.h"

#include "common/saturate.h"
#include "economy/economy_tables.h"
#include "economy/exchange.h"
#include "economy/items.h"
#include "economy/trade_shops.h"
#include "world/selection.h"
#include "world/village_roles.h"

namespace orveld {
namespace {

constexpr int32_t kShopPurse = 99999;
// The coin that never runs out puts 10 more on the table for each one carried.
constexpr uint8_t kEndlessCoinKind = 32;
constexpr int32_t kEndlessCoinMoney = 10;
// A foreign village's shops sell only armour and what comes after it.
constexpr uint8_t kFirstForeignWare = ITEM_BODY_ARMOUR;

int32_t hero_purse() {
  if (hero < 0 || hero >= kCharacterCount) return 0;
  const CharacterRecord& h = characters[hero];
  int64_t purse = h.money;
  for (const uint16_t number : backpack_items(h)) {
    const uint16_t item = checked_item_number(number);
    if (item != 0 && items[item].item_class == ITEM_SPECIAL && items[item].kind == kEndlessCoinKind)
      purse += kEndlessCoinMoney;
  }
  return saturate_to_int(purse);
}

void list_shop_goods(VillageRecord& village, int32_t shop) {
  const bool foreign = (village.flags & VILLAGE_FOREIGN) != 0;
  size_t n = 0;
  for (const uint16_t number : shop_goods(village, shop)) {
    // A number past the item table, from a file, names nothing on sale.
    const uint16_t item = checked_item_number(number);
    if (item == 0 || (foreign && items[item].item_class < kFirstForeignWare)) continue;
    if (n == trade_lists[2].size()) break;
    trade_lists[2][n++] = item;
  }
}

}  // namespace

int32_t open_trade() {
  if (interlocutor < 0 || interlocutor >= kCharacterCount) return 1;
  hero_trade_purse = hero_purse();
  hero_offer_money = trader_offer_money = 0;
  for (auto& list : trade_lists) list.fill(0);
  const int32_t c = selected_character - 1;
  if (c >= 0 && c < kCharacterCount)
    for (int32_t j = 0; j < kBackpackSlots; ++j) trade_lists[0][j] = checked_item_number(characters[c].backpack[j]);
  trade_list_scroll.fill(0);
  const CharacterRecord& partner = characters[interlocutor];
  const int32_t role = get_village_role(interlocutor);
  VillageRecord* village = village_of(interlocutor);
  if (role >= kHealerShop && role <= kSmithShop && village != nullptr) {
    // The role came from the partner's own village, so its flags decide.
    exchange_partner = (village->flags & VILLAGE_INDEPENDENT) != 0 ? role : -role;
    trader_purse = kShopPurse;
    list_shop_goods(*village, role);
  } else {
    exchange_partner = kExchangePerson;
    trader_purse = partner.money;
    for (int32_t j = 0; j < kBackpackSlots; ++j) trade_lists[2][j] = checked_item_number(partner.backpack[j]);
  }
  open_panel = PANEL_TRADE;
  trade_screen_request = 1;
  return 1;
}

}  // namespace orveld

#pragma once
// An exchange open on the trade screen: a party of two on map 2 (the hero 0
// and member 1) and a villager (4, of group 1) holding an axe; the trading
// member offers its blade and the villager's axe is on show.

#include <cstdint>

#include "economy/economy_tables.h"
#include "economy/exchange.h"
#include "fixtures/records.h"
#include "world/selection.h"
#include "world/world_tables.h"

namespace orveld::test {

inline constexpr uint16_t kOfferedBlade = 7, kVillagersAxe = 8;
inline constexpr int32_t kVillager = 4;

inline void open_trade_with_villager(int32_t trader) {
  items.fill(fixtures::item_of(ITEM_FREE, 0));
  items[kOfferedBlade] = fixtures::item_of(ITEM_BLADE, 0);
  items[kVillagersAxe] = fixtures::item_of(ITEM_AXE, 3);
  hero = 0;
  party_group = 0;
  groups[0] = fixtures::party_group_record(2, 0, 0, 2);
  groups[1] = fixtures::party_group_record(1, 0, 0, 2);
  groups[1].first_member = kVillager;
  characters[0] = fixtures::make_character({.row = 40, .col = 20});
  characters[1] = fixtures::make_character({.row = 40, .col = 22});
  characters[kVillager] = fixtures::make_character({.group = 1});
  characters[trader].backpack[0] = kOfferedBlade;
  characters[kVillager].backpack[0] = kVillagersAxe;
  selected_character = character_number(trader);
  interlocutor = kVillager;
  exchange_partner = kExchangePerson;
  open_panel = PANEL_TRADE;
  trade_lists[1][0] = kOfferedBlade;
  trade_lists[2][0] = kVillagersAxe;
}

}  // namespace orveld::test

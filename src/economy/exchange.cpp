/*
 * Holds the state of one open exchange: the four trade lists, the partner, the pile cell, the
 * purses, the offers and the refusal. open_pile_exchange fills this state for a ground pile. It
 * copies the selected character's backpack into list 0 and the pile's items into list 2, opens the
 * trade panel and asks for a redraw. While the character trades,
 * insert_into_backpack_and_trade_goods keeps list 0 in step with the backpack.
 */
#include "economy/exchange.h"

#include <algorithm>

#include "common/state_registry.h"
#include "economy/economy_tables.h"
#include "economy/ground_piles.h"
#include "world/character_items.h"
#include "world/selection.h"

namespace orveld {

std::array<std::array<uint16_t, kBackpackSlots>, kTradeListCount> trade_lists{};
std::array<uint16_t, kTradeListCount> trade_list_scroll{};
int32_t interlocutor = kNoCharacter;
int32_t exchange_partner = 0;
int32_t exchange_pile_row = 0, exchange_pile_col = 0;
int32_t hero_trade_purse = 0, trader_purse = 0;
int32_t hero_offer_money = 0, trader_offer_money = 0;
int32_t hero_offer_value = 0, trader_offer_value = 0;
int32_t exchange_refusal = EXCHANGE_NOT_REFUSED;
int32_t trade_screen_request = 0;

void open_pile_exchange(const GroundPileRecord& pile) {
  exchange_partner = kExchangePile;
  exchange_pile_row = pile.row;
  exchange_pile_col = pile.col;
  // If the hero index is out of range, the purse is 0.
  hero_trade_purse = hero >= 0 && hero < kCharacterCount ? characters[hero].money : 0;
  hero_offer_money = trader_offer_money = trader_purse = 0;
  interlocutor = kNoCharacter;
  for (auto& list : trade_lists) list.fill(0);
  // selected_character is one-based and 0 means none, so selected_character 5 is characters[4].
  const int32_t c = selected_character - 1;
  if (c >= 0 && c < kCharacterCount)
    for (int32_t j = 0; j < kBackpackSlots; ++j) trade_lists[0][j] = checked_item_number(characters[c].backpack[j]);
  // The pile's items end at its first empty slot.
  for (int32_t j = 0; j < kPileItemSlots && checked_item_number(pile.items[j]) != 0; ++j)
    trade_lists[2][j] = pile.items[j];
  trade_list_scroll.fill(0);
  open_panel = PANEL_TRADE;
  trade_screen_request = 1;
}

bool is_side_of_open_exchange(int32_t character) {
  // This is true only while the trade panel is open.
  return open_panel == PANEL_TRADE && (selected_character == character + 1 || interlocutor == character);
}

int32_t insert_into_backpack_and_trade_goods(CharacterRecord& character, uint16_t item) {
  if (insert_item_into_backpack(character, item) == 0) return 0;
  // Only the character shown on the open trade screen has its goods list updated; for anyone else,
  // the backpack insertion alone is enough.
  if (open_panel != PANEL_TRADE || selected_character != character_number(character_index(character))) return 1;
  // The goods are never more than the backpack holds, so a backpack that had
  // room leaves a gap among them; the new item goes to the front, as there.
  auto& goods = trade_lists[0];
  // Goods [7, 9, 0, …] have their gap at index 2. copy_backward moves 7 and 9 into slots 1 and 2,
  // and the new item takes slot 0. A full list gets nothing.
  const auto gap = std::find(goods.begin(), goods.end(), uint16_t{0});
  if (gap != goods.end()) {
    std::copy_backward(goods.begin(), gap, gap + 1);
    goods.front() = item;
  }
  return 1;
}

// The pile is looked up again by its cell on every call, and the result is null once no pile lies
// there.
GroundPileRecord* exchange_pile() { return find_pile_at(exchange_pile_row, exchange_pile_col); }

void reset_exchange() {
  for (auto& list : trade_lists) list.fill(0);
  trade_list_scroll.fill(0);
  interlocutor = kNoCharacter;
  exchange_partner = 0;
  exchange_pile_row = exchange_pile_col = 0;
  hero_trade_purse = trader_purse = hero_offer_money = trader_offer_money = 0;
  hero_offer_value = trader_offer_value = 0;
  exchange_refusal = EXCHANGE_NOT_REFUSED;
  trade_screen_request = 0;
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(trade_lists, trade_list_scroll, interlocutor, exchange_partner, exchange_pile_row, exchange_pile_col);
  d.add_all(hero_trade_purse, trader_purse, hero_offer_money, trader_offer_money, hero_offer_value,
            trader_offer_value, exchange_refusal, trade_screen_request);
}

// Reset and digest cover the same fourteen variables, so a new exchange field belongs in both.
const StateEntry kState{"exchange", reset_exchange, digest_state};

}  // namespace

}  // namespace orveld

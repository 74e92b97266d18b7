#pragma once
// The exchange of goods with a trader or a ground pile: the four trade lists,
// who the partner is, the purses and offers on the table, the prices, and the
// end of an exchange.

#include <array>
#include <cstdint>

#include "economy/ground_pile_record.h"
#include "world/character_record.h"
#include "world/world_tables.h"  // kNoCharacter

namespace orveld {

inline constexpr int kTradeListCount = 4;
/// 0 the shown character's goods, 1 its offer, 2 the partner's goods,
/// 3 the partner's offer (item numbers, 0 empty; gaps allowed).
extern std::array<std::array<uint16_t, kBackpackSlots>, kTradeListCount> trade_lists;
/// The first visible slot of each list.
extern std::array<uint16_t, kTradeListCount> trade_list_scroll;
/// The partner character (an index), or kNoCharacter for a pile.
extern int32_t interlocutor;

/// `exchange_partner`: a shop is its role number + 1 (the healer's 2, the
/// merchant's 3, the smith's 4), negated once the village is no longer
/// independent; any other character 6; a pile kExchangePile; 0 none (a pile
/// emptied by the exchange).
inline constexpr int32_t kExchangePile = 1;
inline constexpr int32_t kExchangePerson = 6;
extern int32_t exchange_partner;
/// The cell of the pile traded with: the pile is found there again, since
/// its place among the visible piles shifts when another pile is taken.
extern int32_t exchange_pile_row, exchange_pile_col;

/// Money the hero keeps and the partner keeps on the screen, money each side
/// puts on the table, and the value of the goods each side offers.
extern int32_t hero_trade_purse, trader_purse;
extern int32_t hero_offer_money, trader_offer_money;
extern int32_t hero_offer_value, trader_offer_value;

/// Why the last finish was refused (`exchange_refusal`), for the message line.
enum ExchangeRefusal : int32_t {
  EXCHANGE_NOT_REFUSED = 0,
  EXCHANGE_REFUSED_NO_ROOM = 1,    // a backpack or the pile would overflow
  EXCHANGE_REFUSED_TOO_HEAVY = 2,
  EXCHANGE_REFUSED_OFFER_TOO_LOW = 3,
};
extern int32_t exchange_refusal;

/// An exchange opened and its screen is to be drawn: the interface serves
/// it in the same tick (`trade_screen_request`, 1 or 0).
extern int32_t trade_screen_request;

/// What the partner pays for goods of this value; with a pile the value.
int32_t compute_selling_price(int32_t value);
/// What the hero pays for goods of this value; with a pile the value.
int32_t compute_buying_price(int32_t value);

/// Confirms (1) or cancels (0) the exchange: 1 when it ended, 0 when it was
/// refused (`exchange_refusal` tells why) and stays open. A pile that is
/// gone or changed since the screen opened turns a confirm into a cancel.
int32_t finish_exchange(int32_t accept);

/// Opens the exchange of `selected_character` with a visible ground pile.
void open_pile_exchange(const GroundPileRecord& pile);
/// The pile traded with, found again by its cell; null when none lies there.
GroundPileRecord* exchange_pile();

/// The character (an index) is a side of the open exchange: the one whose
/// backpack is traded or the partner.
bool is_side_of_open_exchange(int32_t character);

/// Puts an item into the backpack of a character of the table as
/// insert_item_into_backpack does (1, or 0 when it is full). While the
/// character trades, the item joins its goods on the trade screen too: the
/// end of the exchange fills the backpack from the trade lists, and would
/// leave out an item listed nowhere.
int32_t insert_into_backpack_and_trade_goods(CharacterRecord& character, uint16_t item);

/// An exchange left open when the world changes (a map change, a new or
/// loaded game) is cancelled: every item goes back where it came from,
/// whatever it weighs, and the trade panel closes.
void cancel_open_exchange();

void reset_exchange();

}  // namespace orveld

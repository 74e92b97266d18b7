#pragma once
// The exchange of goods with a trader or a ground pile: the four trade lists
// and who the partner is.

#include <array>
#include <cstdint>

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
/// The pile traded with (its index + 1), 0 none.
extern int32_t exchange_partner;

/// Confirms (1) or cancels (0) the exchange: 1 when it ended.
int32_t finish_exchange(int32_t accept);
/// Opens the exchange with a ground pile (its index).
void open_pile_exchange(int32_t pile);

void reset_exchange();

}  // namespace orveld

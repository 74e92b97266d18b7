#pragma once
// Where money enters or leaves the world. The money held in the world is the
// purses of the groups' members (dead or alive), the gold of the visible
// piles and that of the stored piles no visible pile stands for (buried gold
// counting as much). Every other change of a purse or of a pile's gold moves
// money from one of these holders to another. The game only counts the flows
// below as they happen; the long runs read the counts to check the balance.

#include <array>
#include <cstdint>

namespace orveld {

enum MoneyFlow : int32_t {
  // A corpse's money goes into its loot while the corpse keeps its purse,
  // and a roll on the victim's strength adds more (the pile keeps 16 bits).
  MONEY_LOOT,
  // A group's new member gets the average purse of its members.
  MONEY_SPAWNED,
  // The dead leave their groups for good when the party leaves their map,
  // their purses with them.
  MONEY_DEAD_REMOVED,
  // Leaving a map: a pile made during the visit is forgotten with its gold,
  // and a stored pile keeps the gold it held when the map was entered.
  MONEY_PILES_STORED,
  // A pile taken away with gold in it; a wild herb's stored pile that grows
  // again keeps the gold it held on entry; a pile's gold that the hero's full
  // purse cannot hold.
  MONEY_PILE_REMOVED,
  // A finished exchange: a shop's purse lies outside the world, money offered
  // to a pile is lost, and the hero's purse does not fall below 0.
  MONEY_EXCHANGE,
  kMoneyFlowCount,
};

/// The money each flow has brought into the world so far (negative: taken out).
extern std::array<int64_t, kMoneyFlowCount> money_flows;

inline void note_money_flow(MoneyFlow flow, int64_t amount) { money_flows[flow] += amount; }

void reset_money_flows();

}  // namespace orveld

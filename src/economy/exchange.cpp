#include "economy/exchange.h"

#include <string>

#include "common/state_registry.h"
#include "platform/call_log.h"

namespace orveld {

std::array<std::array<uint16_t, kBackpackSlots>, kTradeListCount> trade_lists{};
std::array<uint16_t, kTradeListCount> trade_list_scroll{};
int32_t interlocutor = kNoCharacter;
int32_t exchange_partner = 0;

// TODO(orveld): the end of an exchange; for now it stays open.
int32_t finish_exchange(int32_t accept) {
  platform::log_call("finish_exchange " + std::to_string(accept));
  return 0;
}

// TODO(orveld): the pile exchange.
void open_pile_exchange(int32_t pile) {
  platform::log_call("open_pile_exchange " + std::to_string(pile));
}

void reset_exchange() {
  for (auto& list : trade_lists) list.fill(0);
  trade_list_scroll.fill(0);
  interlocutor = kNoCharacter;
  exchange_partner = 0;
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(trade_lists, trade_list_scroll, interlocutor, exchange_partner);
}

const StateEntry kState{"exchange", reset_exchange, digest_state};

}  // namespace

}  // namespace orveld

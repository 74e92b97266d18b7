#include "dialogue/trade_opening.h"
#include "economy/exchange.h"
#include "interface/left_click_parts.h"
#include "interface/message_line.h"
#include "interface/panel_buttons.h"
#include "interface/strip_bookkeeping.h"
#include "interface/trade_screen.h"

namespace orveld {
namespace {

MessageText refusal_message(int32_t refusal) {
  switch (refusal) {
    case EXCHANGE_REFUSED_TOO_HEAVY: return MSG_TOO_HEAVY;
    case EXCHANGE_REFUSED_OFFER_TOO_LOW: return MSG_OFFER_TOO_LOW;
    default: return MSG_BACKPACK_FULL;
  }
}

}  // namespace

// A refused exchange stays open and says why.
void click_exchange_button(int32_t accept) {
  if (finish_exchange(accept) == 1) {
    leave_finished_exchange(accept);
  } else {
    draw_message_line(message_text(refusal_message(exchange_refusal)));
  }
}

// An accepted deal goes on: the trader offers the next exchange, a pile
// still lying there opens again; anything else closes the trade screen.
void leave_finished_exchange(int32_t accept) {
  const GroundPileRecord* pile = exchange_partner == kExchangePile ? exchange_pile() : nullptr;
  if (accept != 0 && interlocutor != kNoCharacter) {
    open_trade();
  } else if (accept != 0 && pile != nullptr) {
    open_pile_exchange(*pile);
  } else {
    open_panel = PANEL_NONE;
    restore_inventory_strip();
    return;
  }
  serve_trade_screen_request();
}

}  // namespace orveld

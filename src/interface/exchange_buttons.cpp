#include "dialogue/trade_opening.h"
#include "economy/exchange.h"
#include "interface/left_click_parts.h"
#include "interface/panel_buttons.h"
#include "interface/strip_bookkeeping.h"

namespace orveld {

void click_exchange_button(int32_t accept) {
  if (finish_exchange(accept) == 1) leave_finished_exchange(accept);
}

// An accepted deal goes on: the trader offers the next exchange, a pile
// still lying there opens again; anything else closes the trade screen.
void leave_finished_exchange(int32_t accept) {
  if (accept != 0 && interlocutor != kNoCharacter) {
    open_trade();
  } else if (accept != 0 && exchange_partner != 0) {
    open_pile_exchange(exchange_partner - 1);
  } else {
    open_panel = PANEL_NONE;
    restore_inventory_strip();
  }
}

}  // namespace orveld

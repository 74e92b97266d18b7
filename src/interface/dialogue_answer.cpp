#include "dialogue/conversation.h"
#include "dialogue/dialogue_requests.h"
#include "interface/left_click_parts.h"
#include "interface/panels.h"
#include "interface/strip_bookkeeping.h"
#include "interface/trade_screen.h"
#include "world/selection.h"

namespace orveld {

void click_dialogue_answer(int32_t answer) {
  choose_dialogue_answer(answer);
  if (dialogue_requests & DIALOGUE_REQUEST_SIDE_PANEL) draw_panel(kWholeSidePanel);
  // A trade that the answer opened is drawn first: answers that follow lay
  // the dialogue panel over it.
  serve_trade_screen_request();
  if (dialogue_requests & DIALOGUE_REQUEST_REDRAW) draw_panel(panel_drawing_number(PANEL_DIALOGUE));
  if (dialogue_requests & DIALOGUE_REQUEST_STRIP) restore_inventory_strip();
  reset_dialogue_requests();
}

}  // namespace orveld

#include "economy/exchange.h"
#include "interface/left_click_parts.h"
#include "interface/trade_screen.h"

namespace orveld {

// The item moves into the first empty slot of the paired list (goods and
// offer pair up on each side); the row closes up behind it. A full paired
// list takes nothing.
void click_trade_row_slot(int32_t row, int32_t position) {
  if (row < 0 || row >= kTradeListCount) return;
  auto& from = trade_lists[static_cast<size_t>(row)];
  const size_t slot = static_cast<size_t>(position + trade_list_scroll[static_cast<size_t>(row)]) &
                      (kBackpackSlots - 1);
  const uint16_t item = from[slot];
  if (item == 0) return;
  auto& to = trade_lists[static_cast<size_t>(row ^ 1)];
  size_t free_slot = 0;
  while (free_slot < to.size() && to[free_slot] != 0) ++free_slot;
  if (free_slot == to.size()) return;
  to[free_slot] = item;
  for (size_t i = slot; i + 1 < from.size(); ++i) from[i] = from[i + 1];
  from.back() = 0;
  draw_trade_screen(0);
}

}  // namespace orveld

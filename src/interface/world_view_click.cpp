#include "economy/ground_piles.h"
#include "economy/hand.h"
#include "interface/held_item.h"
#include "interface/left_click_parts.h"
#include "interface/mouse_orders.h"
#include "interface/mouse_targets.h"
#include "interface/panel_buttons.h"
#include "world/selection.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

// All but the hero close in on what they meet at the end of the walk.
inline constexpr uint8_t kMemberWalkOrders = kWalkOrders | ORDER_CLOSE_IN;

// The held item falls at its owner's feet, not on the clicked cell. A drop
// the ground refuses (a full pile or pile table) puts it back in its list
// instead of losing it.
void drop_held_item() {
  const bool owner_known = held_item_source >= 0 && held_item_source < kCharacterCount;
  const CharacterRecord& owner =
      characters[static_cast<size_t>(owner_known ? held_item_source : 0)];
  if (owner_known && drop_item_at(owner.row, owner.col, held_item) != 0) {
    cursor_mode = CURSOR_NORMAL;
  } else {
    return_held_item(1);
  }
}

}  // namespace

void click_world_view() {
  if (open_panel != PANEL_NONE) return;
  leave_shovel_mode();
  if (hand_holds_item()) {
    drop_held_item();
    return;
  }
  const Cell cell = pointer_cell();
  for (int32_t k = 0; k < selection_length(); ++k) {
    const int32_t member = selection[k];
    order_walk(member, cell, member == hero ? kWalkOrders : kMemberWalkOrders, false);
  }
}

}  // namespace orveld

#pragma once
// Taking an item of a backpack into the hand.

#include <cstdint>

namespace orveld {

/// The hand takes `item` out of the backpack of `character` (an index): the
/// cursor shows the item's class and the hand keeps where it came from.
void take_backpack_item_into_hand(int32_t character, uint16_t item);

}  // namespace orveld

#pragma once
// The interface picture that shows an item.

#include <cstdint>

#include "economy/item_record.h"

namespace orveld {

/// The interface picture slot of the item's icon: the `icon` of its kind row,
/// the kind table chosen by the item's class read as a signed byte (below 6,
/// or 12: equipment; 6 to 8: jewels; 9: potions; any other: special items).
/// A kind beyond its table has no icon: -1.
int32_t get_item_icon(const ItemRecord& item);

}  // namespace orveld

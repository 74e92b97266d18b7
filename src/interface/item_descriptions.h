#pragma once
// The text that describes an item in the message bar: its name and what the
// player may know of it, by its class.

#include "economy/item_record.h"
#include "interface/assembled_text.h"

namespace orveld {

/// Puts the item's description into `text`. An unidentified weapon, piece of
/// armour, jewel or special item shows only what it is; a kind row missing
/// from its table, and a class without a description, give an empty text.
AssembledText& describe_item(AssembledText& text, const ItemRecord& item);

}  // namespace orveld

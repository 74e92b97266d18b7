#pragma once
// Puts items built by the fixture kit into the game's item table, for tests
// of characters wearing them.

#include <cstdint>

#include "economy/economy_tables.h"
#include "economy/item_record.h"
#include "fixtures/records.h"

namespace orveld::test {

/// Stores `item` as item record `number`; returns the number, for a slot.
inline uint16_t store_item(uint16_t number, const ItemRecord& item) {
  items[number] = item;
  return number;
}

}  // namespace orveld::test

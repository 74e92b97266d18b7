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

/// Rows of the equipment kind table that the combat tests wear, with the
/// values the tests work from.
namespace equipment {
inline constexpr uint8_t kGladius = 0;        // blade, value 112
inline constexpr uint8_t kAxe = 3;            // axe, value 108
inline constexpr uint8_t kShortBow = 6;       // bow, range 12
inline constexpr uint8_t kInfantryBow = 7;    // bow, range 18
inline constexpr uint8_t kDamascusBow = 8;    // bow, range 25
inline constexpr uint8_t kLeatherArmour = 34; // body armour, value 24
inline constexpr uint8_t kChainMail = 36;     // body armour, value 128, range 0
inline constexpr uint8_t kSmallShield = 37;   // shield, value 28
inline constexpr uint8_t kLeatherCap = 41;    // helmet, value 8
}  // namespace equipment

}  // namespace orveld::test

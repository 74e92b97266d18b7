#pragma once
// What every newly made weapon, piece of armour or jewel shares, whether won
// as loot or made for a shop or a smithy: the rows its kind is found at, a
// tier drawn from a level, its wear when new, and a magic property drawn as
// loot draws it.

#include <cstdint>

#include "economy/item_record.h"

namespace orveld {

// Equipment rows. Weapons come in columns of nine rows (three blades, three
// axes, three bows, each in rising tier), armour in columns of eleven (three
// body armours, four shields, four helmets) from row 34; the arrows follow
// the weapons.
inline constexpr int32_t kWeaponColumnRows = 9;
inline constexpr int32_t kAxeRow = 3;
inline constexpr int32_t kBowRow = 6;
inline constexpr int32_t kArrowRow = 30;
inline constexpr int32_t kBodyArmourRow = 34;
inline constexpr int32_t kShieldRow = 37;
inline constexpr int32_t kHelmetRow = 41;
inline constexpr int32_t kArmourColumnRows = 11;
// Jewel rows: three necklaces from row 0, then bracelets and rings.
inline constexpr int32_t kBraceletRow = 3;
inline constexpr int32_t kRingRow = 6;

/// A tier below level / divisor + 1; nothing is drawn while only tier 0 is
/// open.
int32_t draw_tier(int32_t level, int32_t divisor);

/// A jewel's tier, below level / 5; nothing is drawn below two tiers.
int32_t draw_jewel_tier(int32_t level);

/// The class of a weapon row: blade, axe or bow by its place in its column.
uint8_t weapon_class(int32_t row);

/// A new weapon or piece of armour is as good as its row when new.
void set_new_wear(ItemRecord& item);

/// A magic property as loot draws it at a level: its column below the
/// enchantment limit, then its group of five.
int8_t draw_loot_property(int32_t level);

}  // namespace orveld

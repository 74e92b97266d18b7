#pragma once
// The basic item rules: handing out and freeing item records, what an item
// weighs and costs, whether a character may use it, identification, and how
// strong the magic of loot may be.

#include <array>
#include <cstdint>

#include "economy/item_kinds.h"
#include "economy/item_record.h"
#include "world/character_record.h"

namespace orveld {

/// The kind table that an item class names.
enum class KindTable : uint8_t { NONE, EQUIPMENT, JEWELS, POTIONS, SPECIAL_ITEMS };

/// Classes 0 to 5 and 12: equipment; 6 to 8: jewels; 9: potions; 10 and 11:
/// special items; any other class (13 and above, a free record): none.
KindTable kind_table_of(uint8_t item_class);

/// A kind's row in whichever table holds it: `equipment` in the equipment
/// table, `plain` in the others; both null for no table or for a row beyond
/// its table (kind rows come from the data files).
struct KindRow {
  const EquipmentKind* equipment = nullptr;
  const PlainItemKind* plain = nullptr;

  /// The row's interface pictures; -1 without a row.
  int32_t icon() const;
  int32_t ground_picture() const;
};

KindRow find_kind_row(KindTable table, int kind);
/// The row of the item's kind in the table of its class.
KindRow find_kind_row(const ItemRecord& item);

/// The first free record from number 1 on, with no property, bane, poison or
/// flags; its class, kind and value fields keep their old bytes, so the
/// caller sets them. Null when all 8191 records are in use.
ItemRecord* allocate_item();

/// The number of an item record of `items`.
uint16_t item_number(const ItemRecord& item);

/// Frees the record; its other bytes stay as they were.
void free_item(ItemRecord& item);

/// Grams; arrows weigh per arrow, and some special items weigh less than
/// nothing.
int32_t get_item_weight(const ItemRecord& item);

/// The price of one item (of the whole bundle for arrows); the property of
/// an unidentified item is left out.
int32_t get_item_price(const ItemRecord& item);

/// 1 when the character meets the item's requirements, else 0; the item's
/// property demands its requirement even while unidentified.
int can_use_item(CharacterRecord& character, const ItemRecord& item);

inline constexpr int kCarriedItemSlots = kEquipmentSlots + 1 + kBackpackSlots + kJewellerySlots;

/// The item numbers of every slot a character carries, as stored (0 for an
/// empty slot): the six equipment slots, the quiver, the backpack, the
/// jewellery.
std::array<uint16_t, kCarriedItemSlots> carried_items(const CharacterRecord& character);
/// The character's backpack slots, copied out.
std::array<uint16_t, kBackpackSlots> backpack_items(const CharacterRecord& character);
/// The character's equipment slots, copied out.
std::array<uint16_t, kEquipmentSlots> equipment_items(const CharacterRecord& character);

/// Identifies everything the character carries; the hero's lore grows by one
/// for each item identified, up to 100.
void identify_character_items(CharacterRecord& character);

/// How many property columns loot may draw from at the killer's level.
int get_enchantment_power_limit(int level);

}  // namespace orveld

#pragma once
// ItemRecord: one item instance, 16 bytes as the world file and the saved
// games store it.

#include <cstddef>
#include <cstdint>

#include "common/byte_io.h"

namespace orveld {

inline constexpr int32_t kItemCount = 8192;  // numbers 0 to 8191; 0 = no item

/// `item_class`. A record with bit 7 set is free.
enum ItemClass : uint8_t {
  ITEM_AXE = 0,
  ITEM_BOW = 1,
  ITEM_BLADE = 2,
  ITEM_BODY_ARMOUR = 3,
  ITEM_HELMET = 4,
  ITEM_SHIELD = 5,
  ITEM_NECKLACE = 6,
  ITEM_BRACELET = 7,
  ITEM_RING = 8,
  ITEM_ALCHEMY = 9,
  ITEM_CLASS_10 = 10,
  ITEM_SPECIAL = 11,
  ITEM_ARROWS = 12,
  ITEM_FREE = 255,
};
inline constexpr uint8_t kItemFreeBit = 0x80;

/// Bits of `flags`.
enum ItemFlags : uint16_t {
  ITEM_UNIDENTIFIED = 0x0001,  // the magic property is hidden from the player
};

#pragma pack(push, 1)
struct ItemRecord {
  uint8_t item_class;     // ItemClass
  int8_t magic_property;  // row of the magic properties, -1 none
  int8_t bane;            // row of the bane kinds, -1 none
  uint8_t kind;           // row of the class's kind table
  // One stored field read three ways by class: durability left (0-5),
  // potency (9) or number of arrows (12).
  union {
    float wear;
    float potency;
    int32_t count;
  };
  float wear_max;  // classes 0-5: the durability a repair restores
  uint16_t poison;
  uint16_t flags;  // ItemFlags
};
#pragma pack(pop)

static_assert(sizeof(ItemRecord) == 16);
static_assert(offsetof(ItemRecord, item_class) == 0);
static_assert(offsetof(ItemRecord, magic_property) == 1);
static_assert(offsetof(ItemRecord, bane) == 2);
static_assert(offsetof(ItemRecord, kind) == 3);
static_assert(offsetof(ItemRecord, wear) == 4);
static_assert(offsetof(ItemRecord, count) == 4);
static_assert(offsetof(ItemRecord, wear_max) == 8);
static_assert(offsetof(ItemRecord, poison) == 12);
static_assert(offsetof(ItemRecord, flags) == 14);

void read_record(ByteReader& in, ItemRecord& item);
void write_record(ByteWriter& out, const ItemRecord& item);

constexpr bool is_item_free(const ItemRecord& item) {
  return (item.item_class & kItemFreeBit) != 0;
}

/// An item number from a slot or a file, with numbers past the table read
/// as no item (0), so that it can always index `items`.
constexpr uint16_t checked_item_number(uint16_t number) {
  return number < kItemCount ? number : 0;
}

}  // namespace orveld

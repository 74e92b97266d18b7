#pragma once
// GroundPileRecord: a pile of items and gold on one cell, 64 bytes. The
// same layout serves the stored piles of every map and the visible piles of
// the current map; the first two fields mean different things in each.

#include <cstddef>
#include <cstdint>

#include "common/byte_io.h"

namespace orveld {

inline constexpr int kPileItemSlots = 22;
inline constexpr int16_t kPileMadeThisVisit = -1;  // `stored_index` of a new pile
inline constexpr int16_t kVictoryPile = 0;         // `stored_index` of the victory pile

#pragma pack(push, 1)
struct GroundPileRecord {
  union {
    int32_t draw_x;        // visible pile: world x of the picture's left edge
    int32_t regrow_stamp;  // stored pile: when negative, minus the step its herb was taken
  };
  union {
    int32_t draw_y;             // visible pile: world y of the picture's top edge
    int32_t regrow_stamp_copy;  // stored pile: must equal regrow_stamp to count
  };
  uint16_t row;
  uint16_t col;
  uint16_t picture;       // interface image slot drawn for the pile
  int16_t stored_index;   // visible pile: its stored record, -1 new, 0 victory
  int16_t gold;           // negative = buried
  uint16_t map;           // stored pile: map number, 0 = free record
  uint16_t items[kPileItemSlots];  // item numbers packed from slot 0; 0 ends the list
};
#pragma pack(pop)

static_assert(sizeof(GroundPileRecord) == 64);
static_assert(offsetof(GroundPileRecord, draw_x) == 0);
static_assert(offsetof(GroundPileRecord, regrow_stamp) == 0);
static_assert(offsetof(GroundPileRecord, draw_y) == 4);
static_assert(offsetof(GroundPileRecord, regrow_stamp_copy) == 4);
static_assert(offsetof(GroundPileRecord, row) == 8);
static_assert(offsetof(GroundPileRecord, col) == 10);
static_assert(offsetof(GroundPileRecord, picture) == 12);
static_assert(offsetof(GroundPileRecord, stored_index) == 14);
static_assert(offsetof(GroundPileRecord, gold) == 16);
static_assert(offsetof(GroundPileRecord, map) == 18);
static_assert(offsetof(GroundPileRecord, items) == 20);

void read_record(ByteReader& in, GroundPileRecord& pile);
void write_record(ByteWriter& out, const GroundPileRecord& pile);

}  // namespace orveld

#pragma once
// ExitZoneRecord: a rectangle of cells that leads to another map, 17 bytes
// packed as the world file stores it.

#include <cstddef>
#include <cstdint>

#include "common/byte_io.h"

namespace orveld {

#pragma pack(push, 1)
struct ExitZoneRecord {
  uint8_t unused[2];
  int8_t entry_facing;  // facing of the party on arrival
  uint8_t map;          // the map the zone lies on
  uint8_t target_map;   // the map it leads to; 0 = record not in use
  uint16_t entry_row;   // arrival cell on the target map
  uint16_t entry_col;
  uint16_t row_min;  // the zone, inclusive on every side
  uint16_t col_min;
  uint16_t row_max;
  uint16_t col_max;
};
#pragma pack(pop)

static_assert(sizeof(ExitZoneRecord) == 17);
static_assert(offsetof(ExitZoneRecord, unused) == 0);
static_assert(offsetof(ExitZoneRecord, entry_facing) == 2);
static_assert(offsetof(ExitZoneRecord, map) == 3);
static_assert(offsetof(ExitZoneRecord, target_map) == 4);
static_assert(offsetof(ExitZoneRecord, entry_row) == 5);
static_assert(offsetof(ExitZoneRecord, entry_col) == 7);
static_assert(offsetof(ExitZoneRecord, row_min) == 9);
static_assert(offsetof(ExitZoneRecord, col_min) == 11);
static_assert(offsetof(ExitZoneRecord, row_max) == 13);
static_assert(offsetof(ExitZoneRecord, col_max) == 15);

void read_record(ByteReader& in, ExitZoneRecord& z);
void write_record(ByteWriter& out, const ExitZoneRecord& z);

}  // namespace orveld

#pragma once
// DecorationRecord: a flat ground picture of the current map, 16 bytes as
// the map file stores it.

#include <cstddef>
#include <cstdint>

#include "common/byte_io.h"

namespace orveld {

#pragma pack(push, 1)
struct DecorationRecord {
  int32_t sprite;   // row of the ground tiles; in the file a negative value ends the list
  int32_t palette;  // in memory: the palette of that tile row; ignored in the file
  uint8_t unused[4];
  int16_t pixel_x;  // world position of the picture
  int16_t pixel_y;
};
#pragma pack(pop)

static_assert(sizeof(DecorationRecord) == 16);
static_assert(offsetof(DecorationRecord, sprite) == 0);
static_assert(offsetof(DecorationRecord, palette) == 4);
static_assert(offsetof(DecorationRecord, unused) == 8);
static_assert(offsetof(DecorationRecord, pixel_x) == 12);
static_assert(offsetof(DecorationRecord, pixel_y) == 14);

void read_record(ByteReader& in, DecorationRecord& d);
void write_record(ByteWriter& out, const DecorationRecord& d);

}  // namespace orveld

#pragma once
// MapObjectRecord: an animated object of the current map, 36 bytes as the
// map file stores it. Loading turns the file's meanings into the run-time
// ones noted per field.

#include <cstddef>
#include <cstdint>

#include "common/byte_io.h"

namespace orveld {

inline constexpr int kMaxFlameParts = 20;

/// Map-object flags (copied from the low byte of the type's flags).
enum MapObjectFlags : uint8_t {
  OBJECT_ATTACKABLE = 0x01,      // a target for shots and the cursor
  OBJECT_SORTED_HIGHER = 0x08,   // sorted higher in depth
  OBJECT_GRAPHICS_PENDING = 0x80,
};

#pragma pack(push, 1)
struct MapObjectRecord {
  int32_t type;     // object type 0 to 481; in the file a negative value ends the list
  int32_t palette;  // palette byte offset; 0 in the file = the type's default
  uint8_t part_frames[kMaxFlameParts];  // current flame frame of each part
  uint16_t countdown;  // world steps until the next frame; 0 = not animated
  int16_t pixel_x;     // file: cell column; memory: cell centre x - 58
  int16_t pixel_y;     // file: cell row; memory: cell centre y - 16
  uint8_t flags;       // MapObjectFlags
  uint8_t frame;
};
#pragma pack(pop)

static_assert(sizeof(MapObjectRecord) == 36);
static_assert(offsetof(MapObjectRecord, type) == 0);
static_assert(offsetof(MapObjectRecord, palette) == 4);
static_assert(offsetof(MapObjectRecord, part_frames) == 8);
static_assert(offsetof(MapObjectRecord, countdown) == 28);
static_assert(offsetof(MapObjectRecord, pixel_x) == 30);
static_assert(offsetof(MapObjectRecord, pixel_y) == 32);
static_assert(offsetof(MapObjectRecord, flags) == 34);
static_assert(offsetof(MapObjectRecord, frame) == 35);

void read_record(ByteReader& in, MapObjectRecord& m);
void write_record(ByteWriter& out, const MapObjectRecord& m);

}  // namespace orveld

#pragma once
// ObjectType: the 256-byte header of a map-object type, at the front of its
// entry in the object resource file; the sprite data follows it.

#include <cstddef>
#include <cstdint>

#include "common/byte_io.h"
#include "world/map_object_record.h"

namespace orveld {

inline constexpr int kObjectTypeCount = 482;
inline constexpr int kObjectFrames = 8;
inline constexpr int32_t kNoShadow = -1;
/// Bit of `flags` set while the type's graphics are queued.
inline constexpr int32_t OBJECT_TYPE_GRAPHICS_QUEUED = 0x80;
/// The bits of `flags` a set load keeps: the queued mark and every bit above
/// it go when the graphics arrive.
inline constexpr int32_t OBJECT_TYPE_FLAGS_KEPT_ON_LOAD = 0x7F;

#pragma pack(push, 1)
/// One flame of the object.
struct ObjectFlamePart {
  uint8_t flame_range;  // row of the flame frame ranges, 0 to 6
  int16_t dx;           // offset of the flame from the object's position
  int16_t dy;
};

/// The pictures of one frame, as offsets from the start of the sprite data.
struct ObjectFrameImage {
  int32_t shadow_offset;  // kNoShadow = no shadow
  int32_t sprite_offset;
};

struct ObjectFramePlacement {
  int16_t shadow_dx;
  int16_t shadow_dy;
  int16_t sprite_dx;
  int16_t sprite_dy;
};

struct ObjectType {
  int32_t flags;  // low byte: the map-object flags of the type
  // Run time: reference to the loaded sprite data, kept as a number so that
  // the header stays its stored size; meaningless in the file.
  uint32_t data;
  int32_t parts;   // flame parts, 0 to 20
  int32_t frames;  // 1 to 8
  int32_t pool_block;  // pool handle of the loaded data
  int32_t default_palette;
  int32_t frame_delay;  // world steps per frame; 0 or less = not animated
  ObjectFlamePart part_list[kMaxFlameParts];
  ObjectFrameImage frame_images[kObjectFrames];
  ObjectFramePlacement frame_placements[kObjectFrames];
};
#pragma pack(pop)

static_assert(sizeof(ObjectFlamePart) == 5);
static_assert(sizeof(ObjectFrameImage) == 8);
static_assert(sizeof(ObjectFramePlacement) == 8);
static_assert(sizeof(ObjectType) == 256);
static_assert(offsetof(ObjectType, flags) == 0);
static_assert(offsetof(ObjectType, data) == 4);
static_assert(offsetof(ObjectType, parts) == 8);
static_assert(offsetof(ObjectType, frames) == 12);
static_assert(offsetof(ObjectType, pool_block) == 16);
static_assert(offsetof(ObjectType, default_palette) == 20);
static_assert(offsetof(ObjectType, frame_delay) == 24);
static_assert(offsetof(ObjectType, part_list) == 28);
static_assert(offsetof(ObjectType, frame_images) == 128);
static_assert(offsetof(ObjectType, frame_placements) == 192);

void read_record(ByteReader& in, ObjectType& t);
void write_record(ByteWriter& out, const ObjectType& t);

}  // namespace orveld

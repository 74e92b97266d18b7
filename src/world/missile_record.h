#pragma once
// MissileRecord: an arrow in flight, 32 bytes as saved games store it.

#include <cstddef>
#include <cstdint>

#include "common/byte_io.h"

namespace orveld {

inline constexpr int kMissileCapacity = 100;
/// The interface picture of an arrow in flight: 184 + 2 x facing, + 1 on odd
/// world steps.
inline constexpr int32_t IMAGE_MISSILE = 184;

#pragma pack(push, 1)
struct MissileRecord {
  float step_x;       // world x added per sub-step
  float step_y;       // world y added per sub-step
  float x;            // world x of the arrow
  float y;            // world y; the arrow flies 30 pixels above the ground point under it
  int32_t draw_dx;    // picture offset by the shooter's facing
  uint16_t shooter;   // index of the shooting character
  uint16_t bow_value;
  uint16_t poison;    // doses carried by the arrow
  int16_t draw_dy;
  uint8_t picture;    // interface image slot; the drawing adds the world step's parity
  uint8_t lifetime;   // world steps left
  int8_t bane;        // 0 incendiary, -1 none
  uint8_t arrow_kind;
};
#pragma pack(pop)

static_assert(sizeof(MissileRecord) == 32);
static_assert(offsetof(MissileRecord, step_y) == 4);
static_assert(offsetof(MissileRecord, x) == 8);
static_assert(offsetof(MissileRecord, y) == 12);
static_assert(offsetof(MissileRecord, draw_dx) == 16);
static_assert(offsetof(MissileRecord, shooter) == 20);
static_assert(offsetof(MissileRecord, bow_value) == 22);
static_assert(offsetof(MissileRecord, poison) == 24);
static_assert(offsetof(MissileRecord, draw_dy) == 26);
static_assert(offsetof(MissileRecord, picture) == 28);
static_assert(offsetof(MissileRecord, lifetime) == 29);
static_assert(offsetof(MissileRecord, bane) == 30);
static_assert(offsetof(MissileRecord, arrow_kind) == 31);

void read_record(ByteReader& in, MissileRecord& m);
void write_record(ByteWriter& out, const MissileRecord& m);

}  // namespace orveld

/*
 * Reads and writes a map object's 36 bytes field by field in the header's asserted offset order;
 * the 20 part frames are stored as consecutive bytes.
 */
#include "world/map_object_record.h"

namespace orveld {

void read_record(ByteReader& in, MapObjectRecord& m) {
  m.type = in.i32();
  m.palette = in.i32();
  for (auto& b : m.part_frames) b = in.u8();
  m.countdown = in.u16();
  m.pixel_x = in.i16();
  m.pixel_y = in.i16();
  m.flags = in.u8();
  m.frame = in.u8();
}

void write_record(ByteWriter& out, const MapObjectRecord& m) {
  out.i32(m.type);
  out.i32(m.palette);
  for (uint8_t b : m.part_frames) out.u8(b);
  out.u16(m.countdown);
  out.i16(m.pixel_x);
  out.i16(m.pixel_y);
  out.u8(m.flags);
  out.u8(m.frame);
}

}  // namespace orveld

/*
 * Reads and writes a decoration in its packed file field order; the reader and writer must keep
 * the same order.
 */
#include "world/decoration_record.h"

namespace orveld {

void read_record(ByteReader& in, DecorationRecord& d) {
  d.sprite = in.i32();
  d.palette = in.i32();
  // The unused bytes are kept as read, so writing the record back preserves them.
  for (auto& b : d.unused) b = in.u8();
  d.pixel_x = in.i16();
  d.pixel_y = in.i16();
}

void write_record(ByteWriter& out, const DecorationRecord& d) {
  out.i32(d.sprite);
  out.i32(d.palette);
  for (uint8_t b : d.unused) out.u8(b);
  out.i16(d.pixel_x);
  out.i16(d.pixel_y);
}

}  // namespace orveld

/*
 * Converts an exit zone between its 17 packed file bytes and the record, field by field in file
 * order; the reader and writer must match.
 */
#include "world/exit_zone_record.h"

namespace orveld {

void read_record(ByteReader& in, ExitZoneRecord& z) {
  // The two unused bytes come first and are kept as read.
  for (auto& b : z.unused) b = in.u8();
  z.entry_facing = in.i8();
  z.map = in.u8();
  z.target_map = in.u8();
  z.entry_row = in.u16();
  z.entry_col = in.u16();
  z.row_min = in.u16();
  z.col_min = in.u16();
  z.row_max = in.u16();
  z.col_max = in.u16();
}

void write_record(ByteWriter& out, const ExitZoneRecord& z) {
  for (uint8_t b : z.unused) out.u8(b);
  out.i8(z.entry_facing);
  out.u8(z.map);
  out.u8(z.target_map);
  out.u16(z.entry_row);
  out.u16(z.entry_col);
  out.u16(z.row_min);
  out.u16(z.col_min);
  out.u16(z.row_max);
  out.u16(z.col_max);
}

}  // namespace orveld

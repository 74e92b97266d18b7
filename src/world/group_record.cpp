/*
 * Reads and writes a group's 32 bytes field by field, in the order of the offsets asserted in the
 * header, so a record read and then written keeps its layout. The byte encoding is left to
 * ByteReader and ByteWriter.
 */
#include "world/group_record.h"

namespace orveld {

void read_record(ByteReader& in, GroupRecord& g) {
  g.first_member = in.i16();
  g.reinforcement_credit = in.i32();
  g.growth_timer = in.i16();
  g.home_row_min = in.u16();
  g.guard_row_min = in.u16();
  g.home_row_max = in.u16();
  g.guard_row_max = in.u16();
  g.home_col_min = in.u16();
  g.guard_col_min = in.u16();
  g.home_col_max = in.u16();
  g.guard_col_max = in.u16();
  g.target_size = in.u8();
  g.capacity = in.u8();
  g.enemy_group = in.u8();
  g.map = in.u8();
  g.member_count = in.u8();
  g.mode = in.u8();
  g.kind = in.u8();
  // The spare byte is carried through, so a written record keeps whatever value was read.
  g.unused = in.u8();
}

void write_record(ByteWriter& out, const GroupRecord& g) {
  out.i16(g.first_member);
  out.i32(g.reinforcement_credit);
  out.i16(g.growth_timer);
  out.u16(g.home_row_min);
  out.u16(g.guard_row_min);
  out.u16(g.home_row_max);
  out.u16(g.guard_row_max);
  out.u16(g.home_col_min);
  out.u16(g.guard_col_min);
  out.u16(g.home_col_max);
  out.u16(g.guard_col_max);
  out.u8(g.target_size);
  out.u8(g.capacity);
  out.u8(g.enemy_group);
  out.u8(g.map);
  out.u8(g.member_count);
  out.u8(g.mode);
  out.u8(g.kind);
  out.u8(g.unused);
}

}  // namespace orveld

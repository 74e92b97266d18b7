/*
 * Reads and writes a missile record field by field, in declaration order and with the same widths,
 * so the stream matches the packed 32-byte layout. The two functions must stay in step with each
 * other and with the struct.
 */
#include "world/missile_record.h"

namespace orveld {

void read_record(ByteReader& in, MissileRecord& m) {
  m.step_x = in.f32();
  m.step_y = in.f32();
  m.x = in.f32();
  m.y = in.f32();
  m.draw_dx = in.i32();
  m.shooter = in.u16();
  m.bow_value = in.u16();
  m.poison = in.u16();
  m.draw_dy = in.i16();
  m.picture = in.u8();
  m.lifetime = in.u8();
  m.bane = in.i8();
  m.arrow_kind = in.u8();
}

void write_record(ByteWriter& out, const MissileRecord& m) {
  out.f32(m.step_x);
  out.f32(m.step_y);
  out.f32(m.x);
  out.f32(m.y);
  out.i32(m.draw_dx);
  out.u16(m.shooter);
  out.u16(m.bow_value);
  out.u16(m.poison);
  out.i16(m.draw_dy);
  out.u8(m.picture);
  out.u8(m.lifetime);
  out.i8(m.bane);
  out.u8(m.arrow_kind);
}

}  // namespace orveld

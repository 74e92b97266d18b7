/*
 * Reads and writes an ObjectType header field by field in declaration order, then the flame parts,
 * frame images and frame placements. The reader and the writer must keep the same order, so that a
 * written header reads back into the same fields.
 */
#include "world/object_type.h"

namespace orveld {

void read_record(ByteReader& in, ObjectType& t) {
  t.flags = in.i32();
  t.data = in.u32();
  t.parts = in.i32();
  t.frames = in.i32();
  t.pool_block = in.i32();
  t.default_palette = in.i32();
  t.frame_delay = in.i32();
  // Every entry of each array is transferred whatever `parts` or `frames` say, so each section
  // keeps its fixed place in the header.
  for (auto& part : t.part_list) {
    part.flame_range = in.u8();
    part.dx = in.i16();
    part.dy = in.i16();
  }
  for (auto& image : t.frame_images) {
    image.shadow_offset = in.i32();
    image.sprite_offset = in.i32();
  }
  for (auto& placement : t.frame_placements) {
    placement.shadow_dx = in.i16();
    placement.shadow_dy = in.i16();
    placement.sprite_dx = in.i16();
    placement.sprite_dy = in.i16();
  }
}

void write_record(ByteWriter& out, const ObjectType& t) {
  out.i32(t.flags);
  out.u32(t.data);
  out.i32(t.parts);
  out.i32(t.frames);
  out.i32(t.pool_block);
  out.i32(t.default_palette);
  out.i32(t.frame_delay);
  for (const auto& part : t.part_list) {
    out.u8(part.flame_range);
    out.i16(part.dx);
    out.i16(part.dy);
  }
  for (const auto& image : t.frame_images) {
    out.i32(image.shadow_offset);
    out.i32(image.sprite_offset);
  }
  for (const auto& placement : t.frame_placements) {
    out.i16(placement.shadow_dx);
    out.i16(placement.shadow_dy);
    out.i16(placement.sprite_dx);
    out.i16(placement.sprite_dy);
  }
}

}  // namespace orveld

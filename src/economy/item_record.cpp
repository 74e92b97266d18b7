/*
 * Reads and writes one ItemRecord field by field in layout order, so that the 16 stored bytes
 * follow the packed offsets. The reader and the writer must keep the same order.
 */
#include "economy/item_record.h"

namespace orveld {

void read_record(ByteReader& in, ItemRecord& item) {
  item.item_class = in.u8();
  item.magic_property = in.i8();
  item.bane = in.i8();
  item.kind = in.u8();
  item.count = in.i32();  // the raw 32 bits, whichever way the class reads them
  item.wear_max = in.f32();
  item.poison = in.u16();
  item.flags = in.u16();
}

void write_record(ByteWriter& out, const ItemRecord& item) {
  out.u8(item.item_class);
  out.i8(item.magic_property);
  out.i8(item.bane);
  out.u8(item.kind);
  out.i32(item.count);
  out.f32(item.wear_max);
  out.u16(item.poison);
  out.u16(item.flags);
}

}  // namespace orveld

/*
 * Reads and writes a GroundPileRecord field by field, in the order and widths of its declaration;
 * the writer mirrors the reader, so a record written and read back comes out unchanged.
 */
#include "economy/ground_pile_record.h"

namespace orveld {

void read_record(ByteReader& in, GroundPileRecord& pile) {
  // Through the unions, these two fields also carry a stored pile's regrow stamp and its copy.
  pile.draw_x = in.i32();
  pile.draw_y = in.i32();
  pile.row = in.u16();
  pile.col = in.u16();
  pile.picture = in.u16();
  pile.stored_index = in.i16();
  pile.gold = in.i16();
  pile.map = in.u16();
  for (int i = 0; i < kPileItemSlots; ++i) pile.items[i] = in.u16();
}

void write_record(ByteWriter& out, const GroundPileRecord& pile) {
  out.i32(pile.draw_x);
  out.i32(pile.draw_y);
  out.u16(pile.row);
  out.u16(pile.col);
  out.u16(pile.picture);
  out.i16(pile.stored_index);
  out.i16(pile.gold);
  out.u16(pile.map);
  for (int i = 0; i < kPileItemSlots; ++i) out.u16(pile.items[i]);
}

}  // namespace orveld

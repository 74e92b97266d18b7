/*
 * Reads and writes dialogue records and quest flags field by field, in the packed order that the
 * header's static_asserts fix. Each pair of read and write functions must keep the same field
 * order, or saved and loaded tables would no longer match.
 */
#include "dialogue/dialogue_records.h"

namespace orveld {

void read_record(ByteReader& in, DialogueRecord& d) {
  d.text_number = in.i32();
  d.next_node = in.u16();
  d.condition_list = in.u16();
  d.reserved = in.u16();
  d.action_list = in.u16();
  d.answer_count = in.u16();
  d.entry_count = in.u16();
}

void write_record(ByteWriter& out, const DialogueRecord& d) {
  out.i32(d.text_number);
  out.u16(d.next_node);
  out.u16(d.condition_list);
  out.u16(d.reserved);
  out.u16(d.action_list);
  out.u16(d.answer_count);
  out.u16(d.entry_count);
}

void read_record(ByteReader& in, QuestFlag& f) {
  f.state = in.u8();
  f.reserved = in.u8();
  f.journal_text = in.u16();
}

void write_record(ByteWriter& out, const QuestFlag& f) {
  out.u8(f.state);
  out.u8(f.reserved);
  out.u16(f.journal_text);
}

}  // namespace orveld

/*
 * Reads and writes a VillageRecord field by field in its declared order, each field through the
 * reader or writer call of its own width and sign. The two functions must stay in step with each
 * other and with the offsets asserted for the struct.
 */
#include "economy/village_record.h"

namespace orveld {

void read_record(ByteReader& in, VillageRecord& v) {
  v.extra_buildings = in.u8();
  v.joint_buildings = in.u8();
  v.group = in.u8();
  v.map = in.u8();
  v.healer_clock = in.i32();
  v.smith_timer = in.i32();
  v.barracks_timer = in.i32();
  v.treasury = in.i32();
  v.week_clock = in.i32();
  // 119 building slots of 8 bytes each run from byte 24 to byte 975, so the roles start at 976.
  for (auto& slot : v.buildings) {
    slot.kind = in.i8();
    slot.stage = in.i8();
    slot.map_object = in.u16();
    for (auto& b : slot.unused) b = in.u8();
    slot.timer = in.i16();
  }
  // Five role slots of 8 bytes end at 1016, where unused_1016 begins.
  for (auto& role : v.roles) {
    role.facing = in.u8();
    role.dialogue = in.u8();
    role.holder = in.u16();
    role.row = in.u16();
    role.col = in.u16();
  }
  // Unused bytes are kept and written back unchanged, so a record read and then written keeps all
  // its 1205 bytes.
  for (auto& b : v.unused_1016) b = in.u8();
  for (int i = 0; i < kApprenticeships; ++i) v.apprentice_start[i] = in.i32();
  for (auto& b : v.unused_1032) b = in.u8();
  // 28, 32 and 23 slots of 2 bytes each take the offsets from 1036 to 1092, 1156 and 1202, where
  // the flags byte lies.
  for (int i = 0; i < kHealerSlots; ++i) v.healer_slots[i] = in.u16();
  for (int i = 0; i < kMerchantStock; ++i) v.merchant_stock[i] = in.u16();
  for (int i = 0; i < kSmithStock; ++i) v.smith_stock[i] = in.u16();
  v.flags = in.u8();
  v.unused_1203 = in.u8();
  v.smith_job = in.i8();
}

void write_record(ByteWriter& out, const VillageRecord& v) {
  out.u8(v.extra_buildings);
  out.u8(v.joint_buildings);
  out.u8(v.group);
  out.u8(v.map);
  out.i32(v.healer_clock);
  out.i32(v.smith_timer);
  out.i32(v.barracks_timer);
  out.i32(v.treasury);
  out.i32(v.week_clock);
  for (const auto& slot : v.buildings) {
    out.i8(slot.kind);
    out.i8(slot.stage);
    out.u16(slot.map_object);
    for (uint8_t b : slot.unused) out.u8(b);
    out.i16(slot.timer);
  }
  for (const auto& role : v.roles) {
    out.u8(role.facing);
    out.u8(role.dialogue);
    out.u16(role.holder);
    out.u16(role.row);
    out.u16(role.col);
  }
  for (uint8_t b : v.unused_1016) out.u8(b);
  for (int i = 0; i < kApprenticeships; ++i) out.i32(v.apprentice_start[i]);
  for (uint8_t b : v.unused_1032) out.u8(b);
  for (int i = 0; i < kHealerSlots; ++i) out.u16(v.healer_slots[i]);
  for (int i = 0; i < kMerchantStock; ++i) out.u16(v.merchant_stock[i]);
  for (int i = 0; i < kSmithStock; ++i) out.u16(v.smith_stock[i]);
  out.u8(v.flags);
  out.u8(v.unused_1203);
  out.i8(v.smith_job);
}

}  // namespace orveld

#pragma once
// GroupRecord: a group of characters (the party, a village's people, a pack
// of creatures), 32 bytes as the world file and the saved games store it.

#include <cstddef>
#include <cstdint>

#include "common/byte_io.h"

namespace orveld {

/// `mode`. No rule acts on other values.
enum GroupMode : uint8_t {
  GROUP_CALM = 0,
  GROUP_ATTACKING = 1,   // fights `enemy_group`
  GROUP_RETURNING = 0x20,  // walks back into the home rectangle
};

/// `kind`: 0 is a record not in use. With CREATURE_GROUP the whole byte is
/// the letter of its creatures; the culture bits name a village's people.
enum GroupKind : uint8_t {
  GROUP_UNUSED = 0,
  GROUP_CULTURE_MASK = 0x03,
  ROAMING = 0x20,  // without CREATURE_GROUP: search for enemies around the first member
  CREATURE_GROUP = 0x40,
  VILLAGE_GROUP = 0x80,
};

#pragma pack(push, 1)
struct GroupRecord {
  int16_t first_member;           // index in `characters`
  int32_t reinforcement_credit;   // reinforcements owed while negative
  int16_t growth_timer;
  // The two rectangles are inclusive on every side. For the party the home
  // fields hold the entry point of the next map: row, facing (low byte of
  // home_row_max) and column.
  uint16_t home_row_min;
  uint16_t guard_row_min;
  uint16_t home_row_max;
  uint16_t guard_row_max;
  uint16_t home_col_min;
  uint16_t guard_col_min;
  uint16_t home_col_max;
  uint16_t guard_col_max;
  uint8_t target_size;
  uint8_t capacity;
  uint8_t enemy_group;
  uint8_t map;
  uint8_t member_count;
  uint8_t mode;  // GroupMode
  uint8_t kind;  // GroupKind
  uint8_t unused;
};
#pragma pack(pop)

static_assert(sizeof(GroupRecord) == 32);
static_assert(offsetof(GroupRecord, first_member) == 0);
static_assert(offsetof(GroupRecord, reinforcement_credit) == 2);
static_assert(offsetof(GroupRecord, growth_timer) == 6);
static_assert(offsetof(GroupRecord, home_row_min) == 8);
static_assert(offsetof(GroupRecord, guard_row_min) == 10);
static_assert(offsetof(GroupRecord, home_row_max) == 12);
static_assert(offsetof(GroupRecord, guard_row_max) == 14);
static_assert(offsetof(GroupRecord, home_col_min) == 16);
static_assert(offsetof(GroupRecord, guard_col_min) == 18);
static_assert(offsetof(GroupRecord, home_col_max) == 20);
static_assert(offsetof(GroupRecord, guard_col_max) == 22);
static_assert(offsetof(GroupRecord, target_size) == 24);
static_assert(offsetof(GroupRecord, capacity) == 25);
static_assert(offsetof(GroupRecord, enemy_group) == 26);
static_assert(offsetof(GroupRecord, map) == 27);
static_assert(offsetof(GroupRecord, member_count) == 28);
static_assert(offsetof(GroupRecord, mode) == 29);
static_assert(offsetof(GroupRecord, kind) == 30);
static_assert(offsetof(GroupRecord, unused) == 31);

void read_record(ByteReader& in, GroupRecord& g);
void write_record(ByteWriter& out, const GroupRecord& g);

}  // namespace orveld

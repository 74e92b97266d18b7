#pragma once
// VillageRecord: the settlement of one map with its building and role slots,
// shop stock, treasury and flags; 1205 bytes as the world file and the saved
// games store it.

#include <cstddef>
#include <cstdint>

#include "common/byte_io.h"

namespace orveld {

inline constexpr int kVillageCount = 20;
inline constexpr int kBuildingSlots = 119;
inline constexpr int kStandardBuildings = 7;  // used slots = 7 + extra + joint
inline constexpr int kRoleSlots = 5;
inline constexpr int kApprenticeships = 3;  // healer, merchant, smith
inline constexpr int kHealerSlots = 28;
inline constexpr int kMerchantStock = 32;
inline constexpr int kSmithStock = 23;
inline constexpr int8_t kNoSmithJob = -1;

/// `flags`. An attack on the village sets 0x15.
enum VillageFlags : uint8_t {
  VILLAGE_HOSTILE = 0x01,
  VILLAGE_FOREIGN = 0x04,
  VILLAGE_INDEPENDENT = 0x10,
  VILLAGE_DEBT = 0x20,
  VILLAGE_SURRENDERED = 0x80,
};

/// The flags a village keeps when it becomes the prince's, by surrender or
/// for want of defenders: hostile, foreign and independent go.
inline constexpr uint8_t kPrinceVillageFlags = 0xEA;

/// `stage` of a building slot: 0 to 2 under construction, then complete,
/// two stages of ageing and the ruin.
enum BuildingStage : int8_t {
  BUILDING_COMPLETE = 3,
  BUILDING_RUIN = 6,
};

/// The order of the role slots.
enum VillageRole : uint8_t {
  ROLE_ELDER = 0,
  ROLE_HEALER = 1,
  ROLE_MERCHANT = 2,
  ROLE_SMITH = 3,
  ROLE_VOIVODE = 4,
};

#pragma pack(push, 1)
struct BuildingSlot {
  int8_t kind;  // row of the building kinds; negative = empty slot
  int8_t stage;  // BuildingStage
  uint16_t map_object;  // the map object that shows it
  uint8_t unused[2];
  int16_t timer;  // village steps until the next stage change; <= 0 idle
};

struct RoleSlot {
  uint8_t facing;
  uint8_t dialogue;  // dialogue id given to the holder
  uint16_t holder;   // character index of the holder, 0 = vacant
  uint16_t row;      // workplace cell
  uint16_t col;
};

struct VillageRecord {
  uint8_t extra_buildings;  // slots after the seven standard ones; also the income factor
  uint8_t joint_buildings;  // further slots after those
  uint8_t group;            // its village group
  uint8_t map;              // 0 = record not used
  int32_t healer_clock;
  int32_t smith_timer;
  int32_t barracks_timer;
  int32_t treasury;
  int32_t week_clock;
  BuildingSlot buildings[kBuildingSlots];
  RoleSlot roles[kRoleSlots];  // VillageRole order
  uint8_t unused_1016[4];
  int32_t apprentice_start[kApprenticeships];
  uint8_t unused_1032[4];
  uint16_t healer_slots[kHealerSlots];  // 0-2 brewing quotas, 3-27 items
  uint16_t merchant_stock[kMerchantStock];
  uint16_t smith_stock[kSmithStock];  // 0-2 arrows, 3-11 weapons, 12-22 armour
  uint8_t flags;  // VillageFlags
  uint8_t unused_1203;
  int8_t smith_job;  // stock slot being made, kNoSmithJob none
};
#pragma pack(pop)

static_assert(sizeof(BuildingSlot) == 8);
static_assert(offsetof(BuildingSlot, kind) == 0);
static_assert(offsetof(BuildingSlot, stage) == 1);
static_assert(offsetof(BuildingSlot, map_object) == 2);
static_assert(offsetof(BuildingSlot, unused) == 4);
static_assert(offsetof(BuildingSlot, timer) == 6);
static_assert(sizeof(RoleSlot) == 8);
static_assert(offsetof(RoleSlot, facing) == 0);
static_assert(offsetof(RoleSlot, dialogue) == 1);
static_assert(offsetof(RoleSlot, holder) == 2);
static_assert(offsetof(RoleSlot, row) == 4);
static_assert(offsetof(RoleSlot, col) == 6);
static_assert(sizeof(VillageRecord) == 1205);
static_assert(offsetof(VillageRecord, extra_buildings) == 0);
static_assert(offsetof(VillageRecord, joint_buildings) == 1);
static_assert(offsetof(VillageRecord, group) == 2);
static_assert(offsetof(VillageRecord, map) == 3);
static_assert(offsetof(VillageRecord, healer_clock) == 4);
static_assert(offsetof(VillageRecord, smith_timer) == 8);
static_assert(offsetof(VillageRecord, barracks_timer) == 12);
static_assert(offsetof(VillageRecord, treasury) == 16);
static_assert(offsetof(VillageRecord, week_clock) == 20);
static_assert(offsetof(VillageRecord, buildings) == 24);
static_assert(offsetof(VillageRecord, roles) == 976);
static_assert(offsetof(VillageRecord, unused_1016) == 1016);
static_assert(offsetof(VillageRecord, apprentice_start) == 1020);
static_assert(offsetof(VillageRecord, unused_1032) == 1032);
static_assert(offsetof(VillageRecord, healer_slots) == 1036);
static_assert(offsetof(VillageRecord, merchant_stock) == 1092);
static_assert(offsetof(VillageRecord, smith_stock) == 1156);
static_assert(offsetof(VillageRecord, flags) == 1202);
static_assert(offsetof(VillageRecord, unused_1203) == 1203);
static_assert(offsetof(VillageRecord, smith_job) == 1204);

/// The building slots in use: the seven standard ones, the extra and the
/// joint ones, never past the slots the record has (the counts come from a
/// file).
constexpr int32_t used_building_slots(const VillageRecord& v) {
  const int32_t used = kStandardBuildings + v.extra_buildings + v.joint_buildings;
  return used < kBuildingSlots ? used : kBuildingSlots;
}

void read_record(ByteReader& in, VillageRecord& v);
void write_record(ByteWriter& out, const VillageRecord& v);

}  // namespace orveld

#include "world/map_exits.h"

#include "economy/economy_tables.h"
#include "world/party.h"
#include "world/world_tables.h"

namespace orveld {

std::array<uint8_t, kMapCount> visited_maps{};

namespace {

// While the village's sixth building stands unfinished, the exit zone of the
// same number (the way out through its site) stays closed.
constexpr int kGateBuildingSlot = 5;

bool zone_holds(const ExitZoneRecord& z, const CharacterRecord& c) {
  return z.row_min <= c.row && c.row <= z.row_max && z.col_min <= c.col && c.col <= z.col_max;
}

bool is_zone_closed(int32_t zone) {
  if (current_village == kNoVillage || zone != current_village) return false;
  const BuildingSlot& gate = villages[current_village].buildings[kGateBuildingSlot];
  return gate.kind >= 0 && gate.stage != BUILDING_COMPLETE;
}

}  // namespace

void request_map_change(int32_t map, int32_t row, int32_t col, int32_t facing) {
  pending_map_change = map;
  GroupRecord& party = groups[party_group];
  party.home_row_min = static_cast<uint16_t>(row);
  party.home_col_min = static_cast<uint16_t>(col);
  party.home_row_max = static_cast<uint16_t>(facing);
}

void check_map_exit(int32_t character) {
  const CharacterRecord& x = characters[character];
  const CharacterRecord& h = characters[hero];
  if (character != hero && (h.dest_row != x.row || h.dest_col != x.col)) return;
  const uint8_t party_map = groups[party_group].map;
  for (int32_t i = 0; i < exit_zone_count; ++i) {
    const ExitZoneRecord& z = exit_zones[i];
    if (z.map != party_map || !zone_holds(z, x)) continue;
    // A zone leading to no map of the game would fail the load and end the game.
    if (is_zone_closed(i) || z.target_map > kMapCount) return;
    request_map_change(z.target_map, z.entry_row, z.entry_col, z.entry_facing);
    return;
  }
}

}  // namespace orveld

// Loading a busy map: every list of the map file near its limit (999
// decorations, 999 map objects with 20 flames each), 2000 characters placed
// in 200 groups, 500 piles and 250 exit zones on the map; beside a baseline
// from the same run: copying the bytes of its map and light files.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/state_registry.h"
#include "data/map_files.h"
#include "data/map_loading.h"
#include "economy/economy_tables.h"
#include "fixtures/data_file.h"
#include "fixtures/map_file_writer.h"
#include "fixtures/records.h"
#include "platform/files.h"
#include "platform/headless/headless_backend.h"
#include "world/cell_grid.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

// The map number shared by the groups, the piles, the exit zones, current_map and the two data
// file names, so load_map finds the files written for it.
constexpr int32_t kMap = 1;
// Characters per group: group g owns character slots g * 10 to g * 10 + 9, so group 3 owns slots
// 30 to 39.
constexpr int32_t kMembers = 10;

std::vector<uint8_t> busy_map_file() {
  auto map = fixtures::make_map_image();
  // Sets every eleventh cell of the map image to 0xFF, which scatters set cells across the whole
  // map.
  for (int32_t i = 0; i < kCellCount; i += 11) map->cells[i] = 0xFF;
  for (int32_t d = 0; d < kDecorationsInUse; ++d)
    map->decorations[d] = {.sprite = d % 512, .palette = 0, .unused = {}, .pixel_x = int16_t(d * 7),
                           .pixel_y = int16_t(d * 5)};
  // The slot right after the last filled decoration gets sprite -1, marking where the filled
  // entries end.
  map->decorations[kDecorationsInUse].sprite = -1;
  for (int32_t m = 0; m < kMapObjectsInUse; ++m)
    map->map_objects[m] = {.type = m % kObjectTypeCount, .palette = 0, .part_frames = {}, .countdown = 0,
                           .pixel_x = int16_t(m % kGridCols), .pixel_y = int16_t(m / kGridCols * 40 % kGridRows),
                           .flags = 0, .frame = 0};
  // The same end mark for the map objects: type -1 in the slot after the last one filled.
  map->map_objects[kMapObjectsInUse].type = -1;
  return fixtures::write_map_file(*map);
}

std::vector<uint8_t> busy_light_file() {
  fixtures::LightFileImage lights;
  // Sets every seventh tile's light to 1 and leaves the rest as the image made them.
  for (int32_t i = 0; i < kTileCount; i += 7) lights.tile_light[i] = 1;
  return fixtures::write_light_file(lights);
}

// 200 groups of ten (group 0 the party), each in its own 16 x 16 territory.
void fill_world() {
  // Every object type gets kMaxFlameParts parts, so each map object carries the full count of
  // flames, with flame_range cycling through 0 to 6 by part.
  for (int32_t t = 0; t < kObjectTypeCount; ++t) {
    ObjectType& type = object_types[t];
    type.parts = kMaxFlameParts;
    type.frames = kObjectFrames;
    type.frame_delay = 5;
    for (int32_t p = 0; p < kMaxFlameParts; ++p) type.part_list[p].flame_range = static_cast<uint8_t>(p % 7);
  }
  for (int32_t g = 0; g < kGroupCount; ++g) {
    GroupRecord& group = groups[g];
    // Clears the group first, so fields not set below keep nothing from the previous load.
    group = {};
    // Group 0 gets kind 1. The others cycle from 'A' by g % 16, so group 17 gets 'B'.
    group.kind = g == 0 ? 1 : static_cast<uint8_t>('A' + g % 16);
    group.map = kMap;
    group.first_member = static_cast<int16_t>(g * kMembers);
    group.member_count = group.target_size = group.capacity = kMembers;
    // Territory centres step 20 rows through 14 values and 10 columns per block of 14 groups. For
    // g = 15 this gives row 40 and column 20, so home rows 32 to 48 and home columns 16 to 24.
    const auto row = static_cast<uint16_t>(20 + (g % 14) * 20), col = static_cast<uint16_t>(10 + (g / 14) * 10);
    group.home_row_min = static_cast<uint16_t>(row - 8);
    group.home_row_max = static_cast<uint16_t>(row + 8);
    group.home_col_min = static_cast<uint16_t>(col - 4);
    group.home_col_max = static_cast<uint16_t>(col + 4);
    for (int32_t i = 0; i < kMembers; ++i)
      characters[g * kMembers + i] = fixtures::make_character(
          {.kind = group.kind, .people = static_cast<uint8_t>(g % 30), .group = static_cast<uint8_t>(g),
           .row = row, .col = col});
  }
  for (int32_t p = 0; p < kStoredPileCount; ++p)
    stored_piles[p] = fixtures::stored_pile(kMap, static_cast<uint16_t>(p % 300 + 10), static_cast<uint16_t>(p % 150 + 5), 1);
  // The counts are set after the tables are filled, so every slot up to kStoredPileCount is in
  // use.
  stored_pile_count = kStoredPileCount;
  for (int32_t z = 0; z < kExitZoneCount; ++z)
    exit_zones[z] = fixtures::exit_zone(kMap, 2, static_cast<uint16_t>(z % 300), 0, static_cast<uint16_t>(z % 300 + 2), 3, 0, 0);
  exit_zone_count = kExitZoneCount;
}

std::string scratch_dir() {
  // mkdtemp replaces the trailing X's in place, so it is given the string's own writable buffer.
  std::string dir = (std::filesystem::temp_directory_path() / "orveld-bench-XXXXXX").string();
  if (mkdtemp(dir.data()) == nullptr) std::abort();
  return dir;
}

void BM_Baseline_CopyMapFiles(benchmark::State& state) {
  // Builds the same two files that BM_LoadBusyMap writes, so the baseline copies the same bytes
  // the load reads.
  const std::vector<uint8_t> map = busy_map_file(), lights = busy_light_file();
  std::vector<uint8_t> copy(map.size() + lights.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), map.data(), map.size());
    std::memcpy(copy.data() + map.size(), lights.data(), lights.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Baseline_CopyMapFiles)->Unit(benchmark::kMicrosecond);

void BM_LoadBusyMap(benchmark::State& state) {
  platform::HeadlessBackend backend;
  platform::set_backend(&backend);
  // Clears state left by earlier benchmarks before this one's setup.
  reset_all_state();
  const std::string dir = scratch_dir();
  platform::set_file_root(dir);
  fixtures::write_data_file(dir, map_file_name(kMap), busy_map_file());
  fixtures::write_data_file(dir, light_file_name(kMap), busy_light_file());
  for (auto _ : state) {
    // Refilling the world and current_map happens untimed, so each timed load starts from the same
    // filled world.
    state.PauseTiming();
    fill_world();
    current_map = kMap;
    state.ResumeTiming();
    // On failure, the benchmark reports an error and leaves the loop. The cleanup below still
    // runs.
    if (!load_map(0)) {
      state.SkipWithError("the busy map did not load");
      break;
    }
  }
  // Every character stands on the grid.
  int32_t placed = 0;
  // Counts the cells whose occupant bits are set but are not CELL_BLOCKED after the last load. A
  // merely blocked cell adds nothing.
  for (const auto& row : cell_grid)
    for (uint16_t cell : row) placed += (cell & CELL_OCCUPANT_MASK) != 0 && (cell & CELL_OCCUPANT_MASK) != CELL_BLOCKED;
  state.counters["placed"] = placed;
  // Undoes the setup in reverse order before the scratch directory is removed.
  reset_all_state();
  platform::set_file_root("");
  platform::set_backend(nullptr);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadBusyMap)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orveld

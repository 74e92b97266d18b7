// Fuzzes the map load from its two files: the cell grid, the lists of
// decorations and map objects, and the groups, villages, piles and exit
// zones of a small world entering that map.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "data/map_files.h"
#include "data/map_loading.h"
#include "data/world_files.h"
#include "economy/economy_tables.h"
#include "fuzz_seeds/fuzz_bases.h"
#include "patched_image.h"
#include "resource_file_harness.h"
#include "world/world_tables.h"

namespace {

using namespace orveld;

// What the unpatched world file leaves in the tables. It is the same at
// every input that patches the map file, and reading it took a third of each
// input's time: it is read at the first such inputs and copied back at the
// others. The first readings check that they change nothing but the two
// modules of these tables, and that the copy gives them the same state.
struct WorldCopy {
  decltype(items) item_table;
  decltype(groups) group_table;
  decltype(stored_piles) stored_pile_table;
  int32_t stored_piles_in_use;
  decltype(exit_zones) exit_zone_table;
  int32_t exit_zones_in_use;
  decltype(characters) character_table;
  decltype(villages) village_table;

  /// `move` (kept, table) for each table and its copy.
  template <typename Move>
  void each(Move move) {
    move(item_table, items);
    move(group_table, groups);
    move(stored_pile_table, stored_piles);
    move(stored_piles_in_use, stored_pile_count);
    move(exit_zone_table, exit_zones);
    move(exit_zones_in_use, exit_zone_count);
    move(character_table, characters);
    move(village_table, villages);
  }
  void take() {
    each([](auto& kept, const auto& table) { kept = table; });
  }
  void give() {
    each([](const auto& kept, auto& table) { table = kept; });
  }
};

constexpr std::string_view kWorldModules[] = {"economy_tables", "world_tables"};

bool is_world_module(const RegisteredState& entry) {
  return std::find(std::begin(kWorldModules), std::end(kWorldModules), entry.name) != std::end(kWorldModules);
}

std::vector<uint64_t> digests() {
  std::vector<uint64_t> out;
  for (const RegisteredState& entry : registered_states()) out.push_back(state_digest(entry));
  return out;
}

[[noreturn]] void copy_differs(const std::string& module) {
  std::fprintf(stderr, "the copy of the world file's tables differs from its reading in module %s\n",
               module.c_str());
  std::abort();
}

// Reads the world file at the first inputs, checking the copy against it;
// copies it back at the others.
void apply_unpatched_world(const std::vector<uint8_t>& world_base) {
  static WorldCopy copy;
  static int32_t readings = 0;
  if (readings == 0) {
    apply_world_file(world_base);
    copy.take();
    ++readings;
    return;
  }
  if (readings++ >= 8) {
    copy.give();
    return;
  }
  copy.give();
  const std::vector<uint64_t> copied = digests();
  for (const RegisteredState& entry : registered_states())
    if (is_world_module(entry)) entry.reset();
  apply_world_file(world_base);
  const std::vector<uint64_t> read = digests();
  for (size_t i = 0; i < read.size(); ++i)
    if (read[i] != copied[i]) copy_differs(registered_states()[i].name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orveld;
  static const std::vector<uint8_t> map_base = fuzz::map_file_base();
  static const std::vector<uint8_t> light_base = fuzz::light_file_base();
  static const std::vector<uint8_t> world_base = fuzz::map_world_file_base();
  fuzz::start_input(1 << 20, {"animation_sets", "blend_tables", "depth_list", "fonts", "item_slot_palette", "lit_palette",
                               "palette_bank", "path_search", "quest_tables", "shadow_spans", "terrain_pictures"});
  ByteReader in(data, size);
  const uint8_t mode = in.u8();
  const int32_t map = 4;
  const uint8_t lights = mode & 0x03;
  if (lights != 0)
    fuzz::write_input_file(light_file_name(map),
                           {light_base.begin(), light_base.begin() + (lights == 1 ? light_base.size() : 1000)});
  // Bit 6: the patches change the world file instead of the map file.
  if (mode & 0x40) {
    fuzz::write_input_file(map_file_name(map), map_base);
    apply_world_file(fuzz::patched_image(world_base, in));
  } else {
    fuzz::write_input_file(map_file_name(map), fuzz::patched_image(map_base, in));
    apply_unpatched_world(world_base);
  }
  current_map = map;
  load_map((mode & 0x80) ? 1 : 0);
  return 0;
}

// Fuzzes the map load from its two files: the cell grid, the lists of
// decorations and map objects, and the groups, villages, piles and exit
// zones of a small world entering that map.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/map_files.h"
#include "data/map_loading.h"
#include "data/world_files.h"
#include "fuzz_seeds/fuzz_bases.h"
#include "patched_image.h"
#include "resource_file_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orveld;
  static const std::vector<uint8_t> map_base = fuzz::map_file_base();
  static const std::vector<uint8_t> light_base = fuzz::light_file_base();
  static const std::vector<uint8_t> world_base = fuzz::map_world_file_base();
  fuzz::start_input(1 << 20);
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
    apply_world_file(world_base);
  }
  current_map = map;
  load_map((mode & 0x80) ? 1 : 0);
  return 0;
}

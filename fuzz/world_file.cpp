// Fuzzes the world file loader: tables, pile and exit counts, the party
// limit and the village flags, with any hero and party group.

#include <cstddef>
#include <cstdint>

#include "data/world_files.h"
#include "fuzz_seeds/fuzz_bases.h"
#include "patched_image.h"
#include "world/world_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orveld;
  static const std::vector<uint8_t> base = fuzz::world_file_base();
  ByteReader in(data, size);
  hero = in.i16();
  party_group = in.i16();
  apply_world_file(fuzz::patched_image(base, in));
  return 0;
}

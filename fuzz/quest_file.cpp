// Fuzzes the quest file loader.

#include <cstddef>
#include <cstdint>

#include "data/world_files.h"
#include "fuzz_seeds/fuzz_bases.h"
#include "patched_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orveld;
  static const std::vector<uint8_t> base = fuzz::quest_file_base();
  ByteReader in(data, size);
  apply_quest_file(fuzz::patched_image(base, in));
  return 0;
}

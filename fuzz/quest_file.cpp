// Fuzzes the quest file loader.

#include <cstddef>
#include <cstdint>

#include "data/world_files.h"
#include "fixtures/quest_file_writer.h"
#include "patched_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orveld;
  static const std::vector<uint8_t> base = fixtures::write_quest_file(*fixtures::make_quest_image());
  ByteReader in(data, size);
  apply_quest_file(fuzz::patched_image(base, in));
  return 0;
}

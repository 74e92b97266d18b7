// Fuzzes the flame file loader: entry sizes against the file and the block.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/flame_sprites.h"
#include "fuzz_seeds/fuzz_bases.h"
#include "patched_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orveld;
  static const std::vector<uint8_t> base = fuzz::flames_file_base();
  static std::vector<uint8_t> block(kFlameBlockSize);
  flame_sprites[0] = block.data();
  ByteReader in(data, size);
  apply_flame_file(fuzz::patched_image(base, in));
  return 0;
}

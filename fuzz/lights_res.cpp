// Fuzzes "LIGHTS.RES" and the slot names of "ORVELD.SAV": fixed layouts
// read from files of any length.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "data/save_slot_names.h"
#include "fuzz_seeds/fuzz_bases.h"
#include "graphics/light_maps.h"
#include "patched_image.h"
#include "resource_file_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orveld;
  static const std::vector<uint8_t> base = fuzz::lights_res_base();
  fuzz::start_input(1, {});
  ByteReader in(data, size);
  const std::vector<uint8_t> bytes = fuzz::patched_image(base, in);
  fuzz::write_input_file("LIGHTS.RES", bytes);
  fuzz::write_input_file("ORVELD.SAV", {bytes.begin(), bytes.begin() + std::min<size_t>(bytes.size(), 600)});

  const platform::FileHandle file = platform::file_open_read(kLightsFileName);
  if (file == platform::kNoFile) return 0;
  load_light_maps(file);
  platform::file_close(file);
  load_save_slot_names();
  for (const auto& name : save_slot_names)
    if (std::memchr(name.data(), 0, name.size()) == nullptr) __builtin_trap();  // a name must end in its field
  return 0;
}

// Fuzzes "OBJECTS.RES": the directory and the headers read at start-up, then
// every set streamed in and its users counted, as a map load would.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/objects_resource.h"
#include "data/resource_files.h"
#include "data/streaming.h"
#include "fuzz_seeds/fuzz_bases.h"
#include "patched_image.h"
#include "resource_file_harness.h"
#include "world/character_animation.h"
#include "world/world_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orveld;
  static const std::vector<uint8_t> base = fuzz::objects_res_base();
  fuzz::start_input(4'000'000, {});
  ByteReader in(data, size);
  fuzz::write_input_file("OBJECTS.RES", fuzz::patched_image(base, in));

  objects_res_handle = platform::file_open_read(kObjectsFileName);
  if (objects_res_handle == platform::kNoFile) return 0;
  load_objects_res_headers();
  reset_streaming();
  for (int32_t set = 0; set < kSpriteSetCount; ++set) {
    CharacterRecord& c = characters[set % kCreatureSetEntries];
    c = {};
    c.kind = CREATURE | 'A';
    c.body_set = static_cast<uint8_t>(set % kCreatureSetEntries);
    count_sprite_set_user(set, set < kCreatureSetEntries ? &c : nullptr);
  }
  // The pool may be too small for all of them: a set that finds no room stays absent.
  while (sprite_set_queue_count > 0) load_next_queued_sprite_set();
  for (int32_t i = 0; i < kCreatureSetEntries; ++i) count_arrived_creature(i);
  for (int32_t set = 0; set < kSpriteSetCount; ++set) free_sprite_set(set);
  return 0;
}

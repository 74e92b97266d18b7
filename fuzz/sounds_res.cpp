// Fuzzes "SOUNDS.RES": the directory's offsets and sizes against the file
// and the sound area, for the resident clips, the streamed ones and the
// effects started from them.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/resource_files.h"
#include "data/streaming.h"
#include "fuzz_seeds/fuzz_bases.h"
#include "patched_image.h"
#include "resource_file_harness.h"
#include "services/options.h"
#include "services/sound_clips.h"
#include "services/sound_effects.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orveld;
  static const std::vector<uint8_t> base = fuzz::sounds_res_base();
  fuzz::start_input(kSoundAreaSize,
                    {"animation_sets", "blend_tables", "cell_grid", "depth_list", "economy_tables", "fonts",
                     "item_slot_palette", "light_maps", "lit_palette", "lit_terrain", "map_terrain", "palette_bank",
                     "path_search", "quest_tables", "shadow_spans", "terrain_pictures", "world_tables", "world_view"});
  ByteReader in(data, size);
  fuzz::write_input_file("SOUNDS.RES", fuzz::patched_image(base, in));

  // If the patched file cannot be opened, the input ends with nothing read.
  sounds_res_handle = platform::file_open_read(kSoundsFileName);
  if (sounds_res_handle == platform::kNoFile) return 0;
  // The directory is read first, because the area's allocation and every clip read follow it.
  read_resource_directory(sounds_res_handle, sounds_res_directory);
  allocate_sound_area();
  // The resident clips are read one after another from the area's resident end.
  for (int32_t id = 0; id < kResidentSoundCount; ++id) read_sound_clip(id, sound_area_resident_end);
  // The streamed clips start filling behind the resident ones.
  sound_area_fill = sound_area_resident_end;
  for (int32_t id = kResidentSoundCount; id < kSoundIdCount; ++id) {
    // Each streamed id is queued and its queue drained before the next, so only one load is
    // pending at a time.
    queue_sound(id);
    while (sound_queue_count > 0) load_next_queued_sound();
  }
  // With effects switched on, every seventh id (0, 7, 14 and so on) is started through the sound
  // device and then released.
  option_sound_effects = 1;
  set_up_direct_sound(0);
  for (int32_t id = 0; id < kSoundIdCount; id += 7) play_sound_effect(id, 0, 0, 0);
  release_direct_sound();
  return 0;
}

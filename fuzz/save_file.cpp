// Fuzzes the loading of a saved game: any save file, made from a well-formed
// save by the patches, loaded over the new-game data set's world with its
// map, flames and in-game pictures, after the start-up load.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "data/resource_files.h"
#include "data/save_slot_names.h"
#include "data/saved_games.h"
#include "fixtures/new_game_data_set.h"
#include "fuzz_seeds/fuzz_bases.h"
#include "graphics/display_device.h"
#include "patched_image.h"
#include "resource_file_harness.h"
#include "services/data_directories.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orveld;
  static const std::vector<uint8_t> base = fuzz::save_file_base();
  fuzz::start_input(32 << 20);
  static const bool written = [] {
    fixtures::write_new_game_data_set(platform::file_root());
    return true;
  }();
  (void)written;
  std::strcpy(disc_data_dir, "ORVELD\\");
  if (set_display_mode(DISPLAY_MODE_640X480) != 1 || load_startup_data() != 1) return 0;
  ByteReader in(data, size);
  fuzz::write_input_file(save_file_name(0), fuzz::patched_image(base, in));
  save_slot = 0;
  load_game();
  return 0;
}

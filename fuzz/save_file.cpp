// Fuzzes the loading of a saved game: any save file, made from a well-formed
// save by the patches, loaded over the new-game data set's world with its
// map, flames and in-game pictures, after the start-up load.
//
// The start-up load ran at every input and took most of its time. It runs
// once; what a load changes in the modules it made (the pool's blocks after
// the start-up ones, the flames, the in-game pictures and the view) is put
// back from a copy at every input, and the harness checks that those modules
// are then as the start-up left them. Modules with large tables that the
// load never reaches are left as they are, and checked the same way.

#include <algorithm>
#include <array>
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
#include "graphics/flame_pictures.h"
#include "graphics/interface_images.h"
#include "patched_image.h"
#include "resource_file_harness.h"
#include "services/data_directories.h"
#include "services/game_memory.h"
#include "world/view.h"

namespace {

using namespace orveld;

// What the start-up load leaves in the modules that a game's load changes too.
struct StartupCopy {
  std::vector<uint8_t> pool_bytes;
  int32_t free_bytes;
  int32_t next_handle;
  decltype(pool_blocks) blocks;
  decltype(flame_sprites) flames;
  decltype(interface_images) images;
  decltype(interface_slot_kinds) slot_kinds;
  uint8_t* pictures;
  std::array<int32_t, 25> view;

  /// `move` (kept, global) for each value but the pool's bytes.
  template <typename Move>
  void each(Move move) {
    move(free_bytes, pool_free_bytes);
    move(next_handle, pool_next_handle);
    move(blocks, pool_blocks);
    move(flames, flame_sprites);
    move(images, interface_images);
    move(slot_kinds, interface_slot_kinds);
    move(pictures, interface_pictures);
    int32_t* kept = view.data();
    for (int32_t* value :
         {&screen_width, &screen_height, &screen_right, &screen_bottom, &view_left, &view_right, &view_top,
          &view_bottom, &view_width, &view_height, &visible_tile_cols, &visible_tile_rows, &strip_slot_width,
          &strip_arrow_width, &strip_arrow_height, &strip_first_slot_x, &strip_top, &scroll_x, &scroll_y,
          &map_width_px, &map_height_px, &first_cell_row, &first_cell_col, &first_tile_row, &first_tile_col})
      move(*kept++, *value);
  }

  void take() {
    pool_bytes.assign(pool_base, pool_base + (pool_size - pool_free_bytes));
    each([](auto& kept, const auto& value) { kept = value; });
  }

  // A load adds its blocks behind the start-up's and writes into two of
  // these (the flames, the pictures) before it reads them: the bytes only
  // need putting back for the checks.
  void give(bool bytes_too) {
    if (bytes_too) std::copy(pool_bytes.begin(), pool_bytes.end(), pool_base);
    each([](const auto& kept, auto& value) { value = kept; });
  }
};

StartupCopy startup;

bool start_up() {
  fixtures::write_new_game_data_set(platform::file_root());
  std::strcpy(disc_data_dir, "ORVELD\\");
  if (set_display_mode(DISPLAY_MODE_640X480) != 1 || load_startup_data() != 1) return false;
  save_slot = 0;
  startup.take();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<uint8_t> base = fuzz::save_file_base();
  fuzz::start_input_after(start_up, [](bool checked) { startup.give(checked); },
                          {"depth_list", "item_slot_palette", "lit_palette", "path_search", "shadow_spans",
                           "world_view"});
  ByteReader in(data, size);
  fuzz::write_input_file(save_file_name(0), fuzz::patched_image(base, in));
  load_game();
  return 0;
}

// Fuzzes "GRAPH.RES": every size read from the file against the file and the
// resident graphics block, the pictures through the validator, and the body
// sets animated from what was loaded.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/graph_resource.h"
#include "fuzz_seeds/fuzz_bases.h"
#include "graphics/display_device.h"
#include "patched_image.h"
#include "resource_file_harness.h"
#include "world/character_animation.h"
#include "world/world_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orveld;
  static const std::vector<uint8_t> base = fuzz::graph_res_base();
  // The game memory block is as large as the unpatched image, and the listed modules are not reset
  // between inputs; on checked inputs start_input aborts if the loader changed them.
  fuzz::start_input(static_cast<int32_t>(base.size()),
                    {"blend_tables", "cell_grid", "depth_list", "economy_tables", "fonts", "item_slot_palette",
                     "light_maps", "lit_palette", "lit_terrain", "map_terrain", "path_search", "quest_tables",
                     "shadow_spans", "world_view"});
  ByteReader in(data, size);
  // The input's length picks the colour depth without spending an input byte: 10 bytes give 16, 11
  // give 15.
  colour_depth = size % 2 == 0 ? 16 : 15;
  fuzz::write_input_file("GRAPH.RES", fuzz::patched_image(base, in));

  const platform::FileHandle file = platform::file_open_read(kGraphFileName);
  if (file == platform::kNoFile) return 0;
  const bool loaded = load_graph_resource(file);
  // Closed before the result is checked, so a failed load leaves no handle open.
  platform::file_close(file);
  if (!loaded) return 0;
  CharacterRecord& c = characters[0];
  // Each of the three body sets with each of the ten actions, on a record cleared every time so
  // that no earlier pass carries over.
  for (uint8_t set = 0; set < 3; ++set)
    for (int32_t action = 0; action < 10; ++action) {
      c = {};
      c.body_set = set;
      c.action = static_cast<uint8_t>(action);
      c.frame = 255;
      c.frame_count = static_cast<uint8_t>(get_action_frame_count(0, action));
      // Steps until advance_character_animation returns false, running the action's frames over
      // what the load left.
      while (advance_character_animation(0)) {
      }
    }
  return 0;
}

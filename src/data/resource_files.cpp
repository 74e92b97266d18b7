/*
 * Runs the start-up load in a fixed order: input, game memory, the sounds file and its resident
 * clips, the party, the whole-run pool blocks, cleared streaming and sprite tables, save slot
 * names, colour tables, then the graph, lights and objects files. Each failure requests a shutdown
 * with a code-page-866 message and returns 0. The sounds and objects handles stay open until
 * release_game_resources closes them. reset_resource_files and the state registry entry cover only
 * the objects handle and the interface block.
 */
#include "data/resource_files.h"

#include <string>

#include "common/cp866.h"
#include "common/state_registry.h"
#include "data/flame_sprites.h"
#include "data/graph_resource.h"
#include "data/objects_resource.h"
#include "data/save_slot_names.h"
#include "data/screen_pictures.h"
#include "data/streaming.h"
#include "graphics/blend_tables.h"
#include "graphics/display_device.h"
#include "graphics/font_conversion.h"
#include "graphics/light_maps.h"
#include "graphics/light_tables.h"
#include "graphics/pixel_format.h"
#include "services/data_directories.h"
#include "services/game_memory.h"
#include "services/input_capture.h"
#include "services/shutdown_request.h"
#include "services/sound_clips.h"
#include "world/animation_set.h"
#include "world/character_values.h"
#include "world/party_leader.h"
#include "world/selection.h"
#include "world/world_tables.h"

namespace orveld {

platform::FileHandle objects_res_handle = platform::kNoFile;
int32_t interface_pictures_block = kNoPoolBlock;

namespace {

constexpr auto kNoMemory = u8"Not enough free memory for game"_cp866;
constexpr auto kNoSounds = u8"No file SOUNDS.RES"_cp866;
constexpr auto kNoGraph = u8"No file GRAPH.RES"_cp866;
constexpr auto kNoLights = u8"No file LIGHTS.RES"_cp866;
constexpr auto kNoObjects = u8"No file OBJECTS.RES"_cp866;

// Returning 0 lets load_startup_data return this call's value as its own failure result.
int32_t fail(const char* message) {
  request_shutdown(message, kFatalCode);
  return 0;
}

platform::FileHandle open_in(const char* directory, const char* name) {
  // The name is appended to the directory with no separator added.
  return platform::file_open_read(std::string(directory) + name);
}

// The cursor starts in the middle of the screen, and the first frame takes
// it to have been drawn there: that frame restores only the centre.
void reset_input() {
  debug_mode = false;
  mouse_dx = mouse_dy = 0;
  mouse_x = cursor_drawn_x = screen_width / 2;
  mouse_y = cursor_drawn_y = screen_height / 2;
}

void load_resident_sound_clips() {
  // Once every resident clip is read, the fill mark starts at the resident end.
  for (int32_t id = 0; id < kResidentSoundCount; ++id) read_sound_clip(id, sound_area_resident_end);
  sound_area_fill = sound_area_resident_end;
}

// Pool blocks that live for the whole run, in the pool's first places.
bool allocate_interface_and_flame_blocks() {
  // Both blocks are requested before either is checked. Their addresses are read only after the
  // check, because kNoPoolBlock is not an index into pool_blocks.
  interface_pictures_block = allocate_pool_block(kInterfacePicturesSize);
  const int32_t flames = allocate_pool_block(kFlameBlockSize);
  if (interface_pictures_block == kNoPoolBlock || flames == kNoPoolBlock) return false;
  interface_pictures = pool_blocks[interface_pictures_block].address;
  flame_sprites[0] = pool_blocks[flames].address;
  return true;
}

void build_colour_tables() {
  build_light_tables();
  build_blend_tables(pixel_format_of_colour_depth(colour_depth));
  // Only a 16-bit colour depth needs the fonts converted.
  if (colour_depth == 16) convert_fonts_to_565();
}

}  // namespace

int32_t load_startup_data() {
  reset_input();
  if (!allocate_game_memory(kGameMemoryFallbackSize, kGameMemoryPreferredSize))
    return fail(kNoMemory.data());
  // Both handles start out closed, so release_game_resources, which skips kNoFile, closes nothing
  // stale after an early failure.
  sounds_res_handle = objects_res_handle = platform::kNoFile;

  sounds_res_handle = open_in(local_data_dir, kSoundsFileName);
  if (sounds_res_handle == platform::kNoFile) return fail(kNoSounds.data());
  read_resource_directory(sounds_res_handle, sounds_res_directory);
  if (!allocate_sound_area()) return fail(kNoMemory.data());
  load_resident_sound_clips();

  take_party_from_group_zero();
  if (!allocate_interface_and_flame_blocks()) return fail(kNoMemory.data());

  reset_streaming();
  // The tables are cleared before the objects headers are read, so an entry that is skipped keeps
  // a zero header.
  creature_anim_sets = {};
  object_types = {};
  load_save_slot_names();
  build_colour_tables();

  const platform::FileHandle graph = open_in(disc_data_dir, kGraphFileName);
  if (graph == platform::kNoFile) return fail(kNoGraph.data());
  // The graph file is closed whether or not it loaded, and the failure is reported afterwards.
  const bool graph_ok = load_graph_resource(graph);
  platform::file_close(graph);
  if (!graph_ok) return fail(kNoGraph.data());

  const platform::FileHandle lights = open_in(disc_data_dir, kLightsFileName);
  if (lights == platform::kNoFile) return fail(kNoLights.data());
  // The lights file is closed straight after reading; only the objects file, opened last, stays
  // open alongside the sounds file.
  load_light_maps(lights);
  platform::file_close(lights);

  objects_res_handle = open_in(local_data_dir, kObjectsFileName);
  if (objects_res_handle == platform::kNoFile) return fail(kNoObjects.data());
  // load_objects_res_headers reads through objects_res_handle, so it must run after the open
  // succeeds.
  load_objects_res_headers();
  return 1;
}

void release_game_resources() {
  free_game_memory();
  // Each open handle is closed and marked kNoFile, so a repeated call closes nothing twice.
  for (platform::FileHandle* file : {&objects_res_handle, &sounds_res_handle}) {
    if (*file == platform::kNoFile) continue;
    platform::file_close(*file);
    *file = platform::kNoFile;
  }
}

void reset_resource_files() {
  // The sounds handle is left as it is here.
  platform::file_close(objects_res_handle);
  objects_res_handle = platform::kNoFile;
  interface_pictures_block = kNoPoolBlock;
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(objects_res_handle, interface_pictures_block);
}

// Registers this module's reset and digest under "resource_files".
const StateEntry kState{"resource_files", reset_resource_files, digest_state};

}  // namespace

}  // namespace orveld

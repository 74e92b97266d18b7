// The state registry: every module that keeps state is registered, and a
// reset puts a played game back, module by module, to a fresh start.

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "common/state_registry.h"
#include "data/map_loading.h"
#include "data/world_files.h"
#include "fixtures/quest_file_writer.h"
#include "fixtures/world_file_writer.h"
#include "services/shutdown_request.h"
#include "shell/game_tick.h"
#include "shell/screen_states.h"
#include "shell_fixture.h"
#include "world/party.h"
#include "world/world_step.h"

namespace orveld {
namespace {

// Every module that keeps state, in name order. A new module with state adds
// its name here and one registration beside its globals.
const std::vector<std::string> kStateModules = {
    "ambient_light", "animation_sets", "app_state", "blend_tables", "blitter_state", "building_looks", "call_log", "cell_grid",
    "character_values", "cursor_shapes", "data_directories", "decision_budget", "depth_list", "dialogue_requests", "dialogue_state", "disc_music",
    "display_device", "draw_queues", "economy_tables", "exchange", "flame_sprites", "fonts",
    "frame_presentation", "game_memory", "game_window", "graph_resource", "ground_piles", "hand", "input_capture",
    "interface_images", "item_slot_palette", "keyboard_commands", "light_maps", "light_tables", "lit_palette",
    "lit_terrain", "map_loading", "map_terrain", "message_line",
    "message_queue", "missiles", "money_flows",
    "objects_resource", "options", "palette_bank", "panel_buttons", "panels", "party", "path_search", "quest_item_effects", "quest_tables",
    "random", "redraw_requests", "resource_files", "save_load_screens", "save_slot_names", "saved_games",
    "screen_states", "selection", "shadow_spans", "shutdown_request", "sound_clips", "sound_effects",
    "sprite_hit_test", "sprite_sets", "step_trace", "streaming", "system_cursor", "system_memory", "terrain_pictures",
    "video_clips", "view", "view_scrolling", "village_upkeep", "windows", "world_files",
    "world_step", "world_tables", "world_view", "worn_equipment_frame",
};

using Digests = std::map<std::string, uint64_t>;

Digests digest_every_module() {
  Digests out;
  for (const RegisteredState& entry : registered_states()) out[entry.name] = state_digest(entry);
  return out;
}

// The modules whose digest differs between two snapshots.
std::vector<std::string> differing(const Digests& a, const Digests& b) {
  std::vector<std::string> out;
  for (const auto& [name, digest] : a)
    if (b.at(name) != digest) out.push_back(name);
  return out;
}

TEST(StateRegistry, EveryModuleThatKeepsStateIsRegisteredInNameOrder) {
  std::vector<std::string> names;
  for (const RegisteredState& entry : registered_states()) names.push_back(entry.name);
  EXPECT_THAT(names, ::testing::ElementsAreArray(kStateModules));
}

class StateReset : public test::ShellTest {
 protected:
  // A game in progress as a new game begins it: the world of people 1 read,
  // the hero entering map 4.
  void begin_game() {
    dir.write(world_file_name(1), fixtures::write_world_file(*fixtures::make_minimal_world(1, 4, 100, 50)));
    dir.write("QUEST_R.RES", fixtures::write_quest_file(*fixtures::make_quest_image()));
    dir.write("ORVELD.4", {0});
    start();
    hero_copy.body_set = 1;
    ASSERT_EQ(load_world_files(), 1);
    screen_state = SCREEN_GAME;
    game_in_progress = 1;
    pending_map_change = 4;
  }
  void run_ticks(uint32_t ticks) {
    while (backend.ticks_sent() < ticks) {
      backend.advance(60);
      ASSERT_NE(run_until_idle(), LoopStep::ended);
    }
  }
};

TEST_F(StateReset, APlayedGameResetsToAFreshStartInEveryModule) {
  const Digests fresh = digest_every_module();

  begin_game();
  schedule(
      "tick 5 mousemove 320 200\n"
      "tick 10 lbuttondown\n"
      "tick 11 lbuttonup\n"
      "tick 40 keydown 0x6B\n"
      "tick 41 keyup 0x6B\n"
      "tick 80 keydown 0x10\n"
      "tick 90 mousemove 600 20\n"
      "tick 95 rbuttondown\n"
      "tick 96 rbuttonup\n"
      "tick 120 keyup 0x10\n"
      "tick 150 keydown 0x11\n"
      "tick 160 mousemove 5 470\n"
      "tick 200 keydown 0x41\n"
      "tick 201 keyup 0x41\n"
      "tick 250 lbuttondown 100 100\n"
      "tick 260 lbuttonup 100 100\n");
  run_ticks(300);
  ASSERT_EQ(quit_requested, 0) << fatal_message;
  // The game ran: every tick stepped the world, twice a tick from tick 42 on,
  // after tick 41 took numpad +.
  EXPECT_EQ(world_step_counter, 41 + 2 * (300 - 41));

  // The run changed the state of the modules it went through.
  const Digests played = digest_every_module();
  const std::vector<std::string> changed = differing(fresh, played);
  for (const char* name : {"app_state", "display_device", "fonts", "game_memory", "input_capture", "interface_images",
                           "random", "screen_states", "view", "windows", "world_step",
                           "world_tables"})
    EXPECT_NE(std::find(changed.begin(), changed.end(), name), changed.end()) << name << " unchanged";

  reset_all_state();
  EXPECT_EQ(differing(fresh, digest_every_module()), std::vector<std::string>{})
      << "modules whose reset leaves state behind";
  EXPECT_TRUE(platform::call_log().empty());  // no reset does work of the game's that logs
}

}  // namespace
}  // namespace orveld

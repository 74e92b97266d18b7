/*
 * Puts the whole program back to its starting values: it seeds the random generator with 1, resets
 * the platform layer (allocation limit, windows, message queue, cursor, call log, call observer)
 * and the step trace, then calls one reset per subsystem. The calls run in a fixed order, and
 * every state that gets a reset goes through this one function.
 */
#include "shell/global_state.h"

#include "common/random.h"
#include "common/step_trace.h"
#include "data/flame_sprites.h"
#include "data/map_loading.h"
#include "data/resource_files.h"
#include "data/screen_pictures.h"
#include "data/streaming.h"
#include "data/world_files.h"
#include "dialogue/quest_tables.h"
#include "economy/economy_tables.h"
#include "graphics/blitter_state.h"
#include "graphics/cursor_shapes.h"
#include "graphics/display_device.h"
#include "graphics/draw_queues.h"
#include "graphics/fonts.h"
#include "graphics/world_view.h"
#include "interface/item_slot_palette.h"
#include "interface/panel_buttons.h"
#include "interface/panels.h"
#include "interface/side_panel.h"
#include "platform/call_log.h"
#include "platform/cursor.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "services/game_memory.h"
#include "services/sound_effects.h"
#include "shell/frame_presentation.h"
#include "shell/shell_state.h"
#include "world/animation_set.h"
#include "world/cell_grid.h"
#include "world/character_values.h"
#include "world/decision_budget.h"
#include "world/party.h"
#include "world/path_search.h"
#include "world/view.h"
#include "world/world_step.h"
#include "world/world_tables.h"

namespace orveld {

void reset_all_state() {
  // The seed is a fixed 1, not anything taken from the clock, so each reset starts the generator
  // from the same seed.
  random_seed(1);
  platform::set_global_alloc_limit(0);
  platform::reset_windows();
  platform::reset_message_queue();
  platform::reset_cursor();
  platform::clear_call_log();
  // Drops any observer that an earlier run installed, so later platform calls are not reported to
  // it.
  platform::set_call_observer(nullptr);
  reset_step_trace();
  // Each subsystem adds its own reset here, in subsystem order.
  reset_shell_state();
  // From here on, each reset touches only its own subsystem's globals; the shell's state is reset
  // first.
  reset_resource_files();
  reset_map_loading();
  reset_streaming();
  reset_party();
  reset_display_device();
  reset_view();
  reset_draw_queues();
  reset_frame_presentation();
  reset_world_view();
  reset_cursor_shapes();
  reset_screen_pictures();
  reset_panel_buttons_state();
  reset_panels();
  reset_side_panel();
  reset_item_slot_palettes();
  reset_game_memory();
  reset_flame_sprites();
  reset_world_files();
  reset_world_tables();
  reset_world_step();
  reset_character_values();
  reset_sound_effects_state();
  reset_animation_sets();
  reset_cell_grid_state();
  reset_path_search_state();
  reset_decision_budget_state();
  reset_economy_tables();
  reset_quest_tables();
  reset_sprite_core_state();
  reset_font_state();
}

}  // namespace orveld

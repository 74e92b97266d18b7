#include "shell/global_state.h"

#include "common/random.h"
#include "dialogue/quest_tables.h"
#include "economy/economy_tables.h"
#include "graphics/play_area.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "shell/sound_effects.h"
#include "world/animation_set.h"
#include "world/cell_grid.h"
#include "world/decision_budget.h"
#include "world/path_search.h"
#include "world/world_tables.h"

namespace orveld {

void reset_all_state() {
  random_seed(1);
  platform::set_global_alloc_limit(0);
  // Each subsystem adds its own reset here, in subsystem order.
  reset_sound_effects_state();
  reset_world_tables();
  reset_animation_sets();
  reset_cell_grid_state();
  reset_path_search_state();
  reset_decision_budget_state();
  reset_play_area_state();
  reset_economy_tables();
  reset_quest_tables();
}

}  // namespace orveld

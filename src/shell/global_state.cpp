#include "shell/global_state.h"

#include "common/random.h"
#include "data/flame_sprites.h"
#include "data/game_memory.h"
#include "data/world_files.h"
#include "dialogue/quest_tables.h"
#include "economy/economy_tables.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "world/character_values.h"
#include "world/world_tables.h"

namespace orveld {

void reset_all_state() {
  random_seed(1);
  platform::set_global_alloc_limit(0);
  // Each subsystem adds its own reset here, in subsystem order.
  reset_game_memory();
  reset_flame_sprites();
  reset_world_files();
  reset_world_tables();
  reset_character_values();
  reset_economy_tables();
  reset_quest_tables();
}

}  // namespace orveld

#include "shell/global_state.h"

#include "common/random.h"
#include "graphics/blitter_state.h"
#include "platform/files.h"
#include "platform/memory.h"

namespace orveld {

void reset_all_state() {
  random_seed(1);
  platform::set_global_alloc_limit(0);
  // Each subsystem adds its own reset here, in subsystem order.
  reset_sprite_core_state();
}

}  // namespace orveld

#include "shell/global_state.h"

#include "common/random.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "world/cell_grid.h"
#include "world/decision_budget.h"
#include "world/path_search.h"

namespace orveld {

void reset_all_state() {
  random_seed(1);
  platform::set_global_alloc_limit(0);
  // Each subsystem adds its own reset here, in subsystem order.
  reset_cell_grid_state();
  reset_path_search_state();
  reset_decision_budget_state();
}

}  // namespace orveld

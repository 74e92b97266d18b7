#include "world/decision_budget.h"

namespace orveld {

int32_t ai_searches_this_tick = 0;

void reset_decision_budget_state() { ai_searches_this_tick = 0; }

}  // namespace orveld

#include "world/decision_budget.h"

#include "common/state_registry.h"

namespace orveld {

int32_t ai_searches_this_tick = 0;

// TODO(orveld): the budget test; for now every decision may run.
bool can_run_decision(int32_t) { return true; }

void reset_decision_budget_state() { ai_searches_this_tick = 0; }

namespace {

void digest_state(StateDigest& d) {
  d.add(ai_searches_this_tick);
}

const StateEntry kState{"decision_budget", reset_decision_budget_state, digest_state};

}  // namespace

}  // namespace orveld

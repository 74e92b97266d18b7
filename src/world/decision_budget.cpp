/*
 * Counts a world step's costly searches, gates decisions on that count, and registers the count
 * for reset and state digest.
 */
#include "world/decision_budget.h"

#include "common/state_registry.h"
#include "world/world_tables.h"

namespace orveld {

int32_t ai_searches_this_tick = 0;

// No character (kNoCharacter, -1) comes before every index.
bool can_run_decision(int32_t character) {
  // Once three searches are made, every character waits until the reset.
  return ai_searches_this_tick < kSearchesPerStep && character > last_decided;
}

void reset_decision_budget_state() { ai_searches_this_tick = 0; }

namespace {

void digest_state(StateDigest& d) {
  d.add(ai_searches_this_tick);
}

const StateEntry kState{"decision_budget", reset_decision_budget_state, digest_state};

}  // namespace

}  // namespace orveld

#pragma once
// The decision budget of a world step: the costly searches made so far.
//
// Every path search, re-equipping, target scan and long line-of-fire test
// counts one; the group update lets a character decide only while fewer
// than three were made in the present world step.

#include <cstdint>

namespace orveld {

/// Costly searches made in the present world step; reset by the group update.
extern int32_t ai_searches_this_tick;

/// Whether the character may make its decision now: the budget test.
bool can_run_decision(int32_t character);

void reset_decision_budget_state();

}  // namespace orveld

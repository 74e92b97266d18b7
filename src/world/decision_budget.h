#pragma once
// The decision budget of a world step: the costly searches made so far.
//
// Every path search, re-equipping, target scan and long line-of-fire test
// counts one; the group updates let a character decide only while fewer
// than three were made in the present world step, and only when it comes
// after the character that decided last (`last_decided`), so that the
// characters take their turns in record order over the steps.

#include <cstdint>

namespace orveld {

/// Costly searches made in the present world step; reset by the group update.
extern int32_t ai_searches_this_tick;

/// Costly searches a world step allows before decisions wait.
inline constexpr int32_t kSearchesPerStep = 3;

/// Whether the character may make its decision now: fewer than three costly
/// searches so far and the character's turn (it comes after `last_decided`).
/// A caller that is admitted sets `last_decided` to the character.
bool can_run_decision(int32_t character);

void reset_decision_budget_state();

}  // namespace orveld

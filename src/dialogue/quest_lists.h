#pragma once
// The condition and action lists of the dialogue graph: terms on quest flags
// and script functions.

#include <cstdint>

namespace orveld {

/// 1 when condition list `list` holds, else 0. Left to right with short
/// circuit: an AND term is looked at only while the result is 1, an OR term
/// only while it is 0 (so an empty list holds). A list number outside the
/// table, a list without its end mark and a term naming a flag past the
/// flags are false.
int32_t evaluate_condition_list(int32_t list);
/// Runs action list `list`: sets and clears quest flags, calls script
/// functions. A list number outside the table, a list without its end mark
/// or a flag past the flags does nothing.
void run_action_list(int32_t list);

}  // namespace orveld

#pragma once
// One run of the game on the headless back-end, as orveld-headless makes it:
// the options' directory, time of day, tick limit and frame dumps, fed by
// scripted input.

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include "headless_runner/runner_options.h"
#include "platform/headless/input_script.h"

namespace orveld::runner {

/// Plays the game with the events scheduled, calling `after_tick` (if any)
/// with the number of ticks so far after each tick; says how it ended on
/// `out` and why it failed on `err`. Returns the exit status: 0 after an
/// orderly end, 1 after a failed start, a fatal message or a frame not
/// written, 2 when the directory cannot be entered.
int run_headless(const Options& options, const std::vector<platform::ScriptEvent>& events,
                 const std::function<void(uint32_t)>& after_tick, std::ostream& out,
                 std::ostream& err);

}  // namespace orveld::runner

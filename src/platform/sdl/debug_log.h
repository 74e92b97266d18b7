#pragma once
// A log of what the SDL back-end does, for tests and for finding faults on a
// player's machine: written to standard error when ORVELD_DEBUG_LOG is set.

#include <string_view>

namespace platform {

bool debug_log_enabled();
/// Writes one line when the log is enabled.
void debug_log(std::string_view line);

}  // namespace platform

/*
 * The environment variable is read on the first call only and cached; any value that is not empty
 * and does not start with '0' enables the log.
 */
#include "platform/sdl/debug_log.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

bool debug_log_enabled() {
  static const bool enabled = [] {
    const char* value = std::getenv("ORVELD_DEBUG_LOG");
    return value != nullptr && value[0] != '\0' && value[0] != '0';
  }();
  return enabled;
}

void debug_log(std::string_view line) {
  if (!debug_log_enabled()) return;
  std::fprintf(stderr, "orveld: %.*s\n", static_cast<int>(line.size()), line.data());
  std::fflush(stderr);
}

}  // namespace platform

#include "shell/shutdown_request.h"
#include "shell/shutdown_request_state.h"

#include <cstring>

namespace orveld {

// TODO(orveld): stand-in until the shell's shutdown request is merged; it only
// records the request.
int32_t quit_requested = 0;
char fatal_message[256] = {};
int32_t fatal_code = 0;

void request_shutdown(const char* message, int32_t code) {
  quit_requested = 1;
  fatal_code = code;
  std::strncpy(fatal_message, message, sizeof(fatal_message) - 1);
  fatal_message[sizeof(fatal_message) - 1] = '\0';
}

}  // namespace orveld

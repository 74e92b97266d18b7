/*
 * Holds the one pending shutdown request in three globals: request_shutdown fills them and
 * reset_shutdown_request clears them, and the registry entry resets and digests them with the rest
 * of the state.
 */
#include "services/shutdown_request.h"

#include <cstring>

#include "common/state_registry.h"
#include "services/disc_music.h"

namespace orveld {

int32_t quit_requested = 0;
char fatal_message[256] = {};
int32_t fatal_code = 0;

void request_shutdown(const char* message, int32_t code) {
  quit_requested = 1;
  stop_cd_music();
  close_cd_audio();
  fatal_code = code;
  // strncpy stops one byte short and the next line writes the terminator, so a longer message is
  // cut to 255 characters and still ends in NUL.
  std::strncpy(fatal_message, message, sizeof(fatal_message) - 1);
  fatal_message[sizeof(fatal_message) - 1] = '\0';
}

void reset_shutdown_request() {
  quit_requested = 0;
  fatal_message[0] = '\0';
  fatal_code = 0;
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(quit_requested, fatal_code);
  d.add_string(fatal_message);
}

const StateEntry kState{"shutdown_request", reset_shutdown_request, digest_state};

}  // namespace

}  // namespace orveld

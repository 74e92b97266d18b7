/*
 * Holds the two prefixes as 260-byte C strings; reset empties both by writing a terminator at
 * index 0, and the digest adds them as strings.
 */
#include "services/data_directories.h"

#include "common/state_registry.h"

namespace orveld {

char disc_data_dir[260] = {};
char local_data_dir[260] = {};

void reset_data_directories() { disc_data_dir[0] = local_data_dir[0] = '\0'; }

namespace {

void digest_state(StateDigest& d) {
  d.add_string(disc_data_dir);
  d.add_string(local_data_dir);
}

const StateEntry kState{"data_directories", reset_data_directories, digest_state};

}  // namespace

}  // namespace orveld

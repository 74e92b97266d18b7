#include "data/map_loading.h"

#include <string>

#include "common/state_registry.h"
#include "platform/call_log.h"
#include "platform/files.h"

namespace orveld {

std::array<uint8_t, kMapCount> visited_maps{};

// TODO(orveld): the whole map load. For now a map loads exactly when its map
// file "ORVELD.<n>" can be opened.
int32_t load_map(int32_t from_save) {
  platform::log_call("load_map " + std::to_string(from_save));
  const platform::FileHandle file =
      platform::file_open_read("ORVELD." + std::to_string(current_map));
  if (file == platform::kNoFile) return 0;
  platform::file_close(file);
  return 1;
}

void reset_map_loading() {
  visited_maps.fill(0);
}

namespace {

void digest_state(StateDigest& d) {
  d.add(visited_maps);
}

const StateEntry kState{"map_loading", reset_map_loading, digest_state};

}  // namespace

}  // namespace orveld

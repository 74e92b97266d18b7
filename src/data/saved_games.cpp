#include "data/saved_games.h"

#include <string>

#include "data/save_slot_names.h"
#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the slot names and the save file.
void save_game() { platform::log_call("save_game " + std::to_string(save_slot)); }

// TODO(orveld): reading the save file back.
int32_t load_game() {
  platform::log_call("load_game " + std::to_string(save_slot));
  return 0;
}

}  // namespace orveld

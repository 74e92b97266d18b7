#include "dialogue/quest_items.h"

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the search of the hero's backpack; for now none is found.
int32_t find_hero_quest_item(int32_t) {
  platform::log_call("find_hero_quest_item");
  return 0;
}

}  // namespace orveld

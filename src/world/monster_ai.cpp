#include "world/monster_ai.h"

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the creature groups' AI. Until it is built creatures stand
// still and nobody is found.
void request_monster_decision(int32_t) { platform::log_call("request_monster_decision"); }
void update_monster_group(int32_t) { platform::log_call("update_monster_group"); }
int32_t update_monster_chase(int32_t) { return 0; }
int32_t decide_monster_action(int32_t) { return 0; }
int32_t update_monster_group_mode(int32_t) { return 0; }
int32_t find_nearest_hostile_group(int32_t) { return kNone; }
int32_t find_member_with_target(int32_t) { return kNone; }
int32_t find_nearest_group_member(int32_t, int32_t) { return kNone; }
int32_t find_nearest_untargeted_member(int32_t, int32_t, int32_t) { return kNone; }
void alarm_group(int32_t) { platform::log_call("alarm_group"); }
bool pick_flee_offset(int32_t, int32_t&, int32_t&) { return false; }

}  // namespace orveld

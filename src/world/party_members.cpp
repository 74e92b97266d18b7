#include "world/party_members.h"

#include <algorithm>

#include "world/world_tables.h"

namespace orveld {

CharacterRange party_members() {
  if (hero < 0 || hero >= kCharacterCount || party_group < 0 || party_group >= kGroupCount)
    return {};
  return {hero, std::min<int32_t>(hero + groups[party_group].member_count, kCharacterCount)};
}

}  // namespace orveld

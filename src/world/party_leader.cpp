/*
 * Makes group 0 the party, and its first member the hero and first selected character.
 */
#include "world/party_leader.h"

#include "world/selection.h"
#include "world/world_tables.h"

namespace orveld {

void take_party_from_group_zero() {
  party_group = 0;
  const int32_t first = groups[0].first_member;
  hero = first >= 0 && first < kCharacterCount ? first : 0;
  selection[0] = hero;
}

}  // namespace orveld

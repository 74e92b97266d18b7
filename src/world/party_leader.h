#pragma once
// Who leads the party: the first member of group 0.

namespace orveld {

/// Makes group 0 the party and its first member (the first character when
/// the group names none of the table) the hero, who also stands first in
/// the selection. Done whenever the world tables are read afresh.
void take_party_from_group_zero();

}  // namespace orveld

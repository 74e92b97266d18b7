#pragma once
// The update of groups and members: one world step of every group of the
// current map, through its AI or, for the party, the member rules.

namespace orveld {

/// One step of every group and its members.
void update_groups();

}  // namespace orveld

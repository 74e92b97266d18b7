#pragma once
// One world step of a member of a group run by the member rules (the
// party): by its action it stands and decides, walks, recoils, dies, shoots
// or strikes.

#include <cstdint>

namespace orveld {

/// The member's step; actions above 9 do nothing.
void update_member(int32_t group, int32_t character);

}  // namespace orveld

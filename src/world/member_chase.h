#pragma once
// A party member's chase: after each step of a walk (and before each blow)
// it checks that the target is still there, and mends the end of the path
// when the target stepped to a neighbouring cell.

#include <cstdint>

namespace orveld {

/// 1 when it stopped the member, 0 when the member's action goes on.
int32_t update_member_chase(int32_t character);

}  // namespace orveld

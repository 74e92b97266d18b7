#pragma once
// Carrying out a party member's orders: the shot, the chase, the walk to a
// destination, or striking back when it has none of these.

#include <cstdint>

namespace orveld {

/// Starts what the member's order bits ask for.
void carry_out_member_order(int32_t character);

}  // namespace orveld

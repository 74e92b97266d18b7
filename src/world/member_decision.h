#pragma once
// The idle party member's own decision: remember a target in bow range,
// strike back at an attacker, or rejoin the leader when it strayed.

#include <cstdint>

namespace orveld {

/// The decision of a member without chase, close-in, shoot or move orders:
/// 1 when it found something to do, else 0.
int32_t decide_member_action(int32_t group, int32_t character);

/// A free cell near the leader for a member 10 or more cells away from it,
/// on the member's own side; 1 when one was given as its destination.
int32_t pick_member_destination(int32_t group, int32_t character);

}  // namespace orveld

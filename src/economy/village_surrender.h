#pragma once
// The surrender of an attacking village to a far stronger party.

#include <cstdint>

namespace orveld {

/// When the village's group attacks and the party is at least twice as
/// strong as its defenders, the village surrenders for good: the fight
/// stops on both sides, the village becomes the prince's and its message
/// and its clip follow. `village` is an index into `villages` whose group
/// lies in the group table.
void check_village_surrender(int32_t village);

}  // namespace orveld

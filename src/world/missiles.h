#pragma once
// Missiles: the arrows in flight, moved a few pixels at a time through the
// cell grid until they strike or stop.

#include <array>
#include <cstdint>

#include "world/missile_record.h"

namespace orveld {

/// The arrows in flight: the first `missile_count` records; the rest are garbage.
extern std::array<MissileRecord, kMissileCapacity> missiles;
extern int32_t missile_count;

/// Moves every missile one world step on.
void update_missiles();

/// Launches an arrow from the shooter at its target: 1 when one flies.
int32_t launch_missile(int32_t character);

/// 1 clear, 0 blocked or out of range, -1 too close. `target` is a
/// character number (> 0) or -(map object index + 1).
int32_t check_line_of_fire(int32_t shooter, int32_t row, int32_t col, int32_t target);

/// Finds a target within bow range for the character: 1 when one is found.
int32_t find_ranged_target(int32_t character);

void reset_missiles();

}  // namespace orveld

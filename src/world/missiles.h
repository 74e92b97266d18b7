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

/// Moves every missile one world step on: a missile whose lifetime runs out
/// is removed, the others fly until they strike or stop.
void update_missiles();

/// Launches an arrow from the shooter (an index) at the centre of its
/// destination cell, and wears its bow: 1 when one flies. 0, spending
/// nothing, with 100 missiles in flight or without a bow or arrows.
int32_t launch_missile(int32_t character);

/// Flies an imaginary arrow from the shooter (an index) toward (row, col)
/// for the bow's reach: 1 clear, 0 blocked or out of range, -1 too close (no
/// search is counted then). `target` is a character number (> 0) or
/// -(map object index + 1); an object's struck cell becomes the shooter's
/// destination.
int32_t check_line_of_fire(int32_t shooter, int32_t row, int32_t col, int32_t target);

/// With the bow in hand and arrows, the first living member of the nearest
/// hostile group in a clear line of fire becomes the character's target: 1.
int32_t find_ranged_target(int32_t character);

void reset_missiles();

}  // namespace orveld

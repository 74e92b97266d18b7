#pragma once
// The light of the open sky (or of the cave) for the frame being drawn.

#include <cstdint>

namespace orveld {

/// 1 while the day phases have made it night (set with the ambient light).
extern int32_t is_night;

/// The ambient light of this frame.
int32_t compute_ambient_light();

void reset_ambient_light();

}  // namespace orveld

#pragma once
// The light of the open sky (or of the cave) for the frame being drawn.

#include <cstdint>

namespace orveld {

/// The ambient light of this frame.
int32_t compute_ambient_light();

}  // namespace orveld

#pragma once
// The ground layer of the world view: everything that lies flat and never
// hides a standing figure, drawn first.

#include <cstdint>

namespace orveld {

/// Draws the terrain tiles of the visible window, the decorations, the dead,
/// the selection markers and the piles, in that order.
void draw_ground_layer(uint16_t* frame);

}  // namespace orveld

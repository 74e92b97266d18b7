#pragma once
// The object layer: shadows, map objects, living characters and missiles,
// drawn over the ground in the order of their sprites' bottom rows.

#include <cstdint>

namespace orveld {

void draw_object_layer(uint16_t* frame);

}  // namespace orveld

#pragma once
// The frame a flame part of a map object shows next: flames play their row of
// frames over and over, one frame per presented frame.

#include <cstdint>

namespace orveld {

/// The frame after `frame` on flame row `range_row`: the next one, or the
/// row's first when the next would reach or pass the row's end. Map loading
/// may seed a part with the end frame itself, so a frame at or past the end
/// wraps too rather than running on into the next row. A row outside the
/// table (bad object data) leaves the frame as it is.
uint8_t next_flame_frame(uint8_t frame, uint8_t range_row);

}  // namespace orveld

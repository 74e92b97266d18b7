#pragma once
// The tiled backdrop laid under panels that hide the world view.

#include <cstdint>

namespace orveld {

/// Interface picture slot of the 100 x 100 backdrop tile.
inline constexpr int32_t IMAGE_BACKDROP_TILE = 5;

/// Queues backdrop tiles (sprite queue, so that they lie under the pictures
/// queued after them) from (left, top) in steps of 100 pixels,
/// (right - left + 100) / 100 columns by (bottom - top + 100) / 100 rows,
/// clipped to the rectangle (inclusive), whether panels hide the world or not.
void queue_backdrop_tiles(int32_t left, int32_t top, int32_t right, int32_t bottom);

/// While panels hide the world (`panel_hides_world`), the backdrop tiles of
/// `queue_backdrop_tiles` under a panel. Otherwise the panel lies over the
/// live world view and nothing is queued.
void draw_tiled_backdrop(int32_t left, int32_t top, int32_t right, int32_t bottom);

}  // namespace orveld

#pragma once
// Small value types for screen pixels: a position, an inclusive clip
// rectangle, a rectangle given by its corner and size, and a surface with
// its pitch.

#include <algorithm>
#include <cstdint>

namespace orveld {

/// A screen pixel position (x to the right, y downwards).
struct Point {
  int32_t x = 0;
  int32_t y = 0;
};

/// A rectangle whose four edges are all inclusive, as the blitters clip to.
struct ClipRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

/// A rectangle placed by its top-left corner, with its size in pixels.
struct PixelRect {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

/// The columns or rows of a placed span that lie within [low, high], as an
/// offset into the span and a count; count <= 0 means none. 64-bit, so that
/// no position near the ends of the 32-bit range can overflow.
struct VisibleSpan {
  int64_t skipped = 0;  // span elements before the first visible one
  int64_t count = 0;    // visible elements
};

/// A surface to draw on: its first cell and the number of cells per row.
template <typename Cell>
struct SurfaceView {
  Cell* pixels = nullptr;
  int32_t pitch = 0;
  /// The cell at column x of row y.
  Cell* at(int64_t x, int64_t y) const { return pixels + y * pitch + x; }
};

/// The part of the span [start, start + length) that lies within [low, high].
constexpr VisibleSpan visible_span(int64_t start, int64_t length, int64_t low, int64_t high) {
  const int64_t first = std::max(start, low);
  const int64_t last = std::min(start + length - 1, high);
  return {first - start, last - first + 1};
}

}  // namespace orveld

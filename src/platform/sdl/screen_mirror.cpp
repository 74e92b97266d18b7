/*
 * A copy of the pixels last taken. take_changes compares a clamped rectangle row by row, copies
 * each changed span into the copy and returns the box around the spans, so the next call finds
 * those pixels unchanged.
 */
#include "platform/sdl/screen_mirror.h"

#include <algorithm>
#include <cstring>

namespace platform {

void ScreenMirror::reset(int32_t width, int32_t height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.assign(static_cast<size_t>(width_) * height_, 0);
}

SDL_Rect ScreenMirror::take_changes(const uint16_t* frame, int32_t frame_pitch, SDL_Rect within) {
  const int32_t x0 = std::max(within.x, 0), y0 = std::max(within.y, 0);
  const int32_t x1 = std::min(within.x + within.w, width_);
  const int32_t y1 = std::min(within.y + within.h, height_);
  // The bounds start inverted, so any changed row widens them; when no row changed, top stays at
  // or above bottom.
  int32_t left = x1, right = x0, top = y1, bottom = y0;
  // The x0 < x1 test skips rectangles that clamping left with no width.
  for (int32_t y = y0; y < y1 && x0 < x1; ++y) {
    const uint16_t* now = frame + static_cast<size_t>(y) * frame_pitch + x0;
    uint16_t* shown = pixels_.data() + static_cast<size_t>(y) * width_ + x0;
    const size_t count = static_cast<size_t>(x1 - x0);
    if (std::memcmp(now, shown, count * sizeof(uint16_t)) == 0) continue;
    // memcmp found a difference, so both this search and the backward scan stop inside the row.
    // For example, pixels 10 to 12 of row 5 differing in a rectangle starting at x = 0 give {10,
    // 5, 3, 1}.
    const auto first = std::mismatch(now, now + count, shown).first - now;
    size_t last = count - 1;
    while (now[last] == shown[last]) --last;
    left = std::min(left, x0 + static_cast<int32_t>(first));
    right = std::max(right, x0 + static_cast<int32_t>(last) + 1);
    top = std::min(top, y);
    bottom = y + 1;
    std::memcpy(shown + first, now + first, (last + 1 - first) * sizeof(uint16_t));
  }
  if (top >= bottom) return SDL_Rect{0, 0, 0, 0};
  return SDL_Rect{left, top, right - left, bottom - top};
}

}  // namespace platform

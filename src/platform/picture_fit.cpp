/*
 * fit_picture scales by a whole factor and falls back to fill_picture when the picture is larger
 * than the screen on either side. fill_picture keeps the shape by cross-multiplying instead of
 * dividing. picture_point_at maps a screen pixel back onto the picture.
 */
#include "platform/picture_fit.h"

#include <algorithm>

namespace platform {

PictureRect fit_picture(int32_t screen_width, int32_t screen_height, int32_t picture_width,
                        int32_t picture_height) {
  if (screen_width <= 0 || screen_height <= 0 || picture_width <= 0 || picture_height <= 0)
    return {};
  // A 1920x1080 screen and a 640x480 picture give min(3, 2) = 2, so the result is 1280x960 at
  // (320, 60).
  const int32_t scale = std::min(screen_width / picture_width, screen_height / picture_height);
  // The scale is 0 when the picture is wider or taller than the screen.
  if (scale == 0) return fill_picture(screen_width, screen_height, picture_width, picture_height);
  const int32_t width = picture_width * scale;
  const int32_t height = picture_height * scale;
  return {(screen_width - width) / 2, (screen_height - height) / 2, width, height};
}

PictureRect fill_picture(int32_t screen_width, int32_t screen_height, int32_t picture_width,
                         int32_t picture_height) {
  if (screen_width <= 0 || screen_height <= 0 || picture_width <= 0 || picture_height <= 0)
    return {};
  // The tighter side fills the screen.
  const int64_t across = int64_t{screen_width} * picture_height;
  const int64_t down = int64_t{screen_height} * picture_width;
  int32_t width = screen_width;
  int32_t height = screen_height;
  // For a 320x200 screen and a 640x480 picture, across is 153600 and down is 128000, so the width
  // becomes 128000 / 480 = 266, placed at x = 27 with the full height.
  if (across <= down)
    height = static_cast<int32_t>(across / picture_width);
  else
    width = static_cast<int32_t>(down / picture_height);
  return {(screen_width - width) / 2, (screen_height - height) / 2, width, height};
}

PicturePoint picture_point_at(const PictureRect& placed, int32_t picture_width,
                              int32_t picture_height, int32_t x, int32_t y) {
  if (placed.width <= 0 || placed.height <= 0 || picture_width <= 0 || picture_height <= 0)
    return {};
  const auto along = [](int32_t offset, int32_t placed_size, int32_t size) {
    // The division truncates, and offsets in the borders fall outside the picture; the clamp puts
    // them on the nearest edge pixel. With 640 pixels placed over 1280, offset 1279 gives 639.
    const int64_t p = int64_t{offset} * size / placed_size;
    return static_cast<int32_t>(std::clamp<int64_t>(p, 0, size - 1));
  };
  return {along(x - placed.x, placed.width, picture_width),
          along(y - placed.y, placed.height, picture_height)};
}

}  // namespace platform

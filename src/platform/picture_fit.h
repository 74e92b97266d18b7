#pragma once
// Where the game's picture goes on a screen of another size: scaled by the
// largest whole multiple that fits, so that every game pixel becomes a square
// of screen pixels, and centred with black borders around it. A screen smaller
// than the picture takes it shrunk to fit, its shape kept.

#include <cstdint>

namespace platform {

struct PictureRect {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

PictureRect fit_picture(int32_t screen_width, int32_t screen_height, int32_t picture_width,
                        int32_t picture_height);

/// The largest rectangle of the picture's shape on the screen, centred: how a
/// clip's pictures fill the screen, and the game's picture on a screen
/// smaller than itself.
PictureRect fill_picture(int32_t screen_width, int32_t screen_height, int32_t picture_width,
                         int32_t picture_height);

/// The picture pixel under the screen pixel (x, y), kept on the picture.
struct PicturePoint {
  int32_t x = 0;
  int32_t y = 0;
};
PicturePoint picture_point_at(const PictureRect& placed, int32_t picture_width,
                              int32_t picture_height, int32_t x, int32_t y);

}  // namespace platform

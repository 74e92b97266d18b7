// The game's picture on screens of other sizes, and the pointer mapped back.

#include "platform/picture_fit.h"

#include "test_support.h"

namespace orveld {
namespace {

using platform::fit_picture;
using platform::picture_point_at;
using platform::PictureRect;

TEST(PictureFit, ScalesByTheLargestWholeMultipleAndCentres) {
  struct Case {
    int32_t screen_w, screen_h, picture_w, picture_h;
    PictureRect expected;
  };
  const Case cases[] = {
      {640, 480, 640, 480, {0, 0, 640, 480}},         // the game's own size
      {1920, 1080, 640, 480, {320, 60, 1280, 960}},   // 2x, borders on every side
      {1280, 768, 640, 480, {320, 144, 640, 480}},    // 1.6 fits: stays 1x, not blurred
      {2560, 1440, 800, 600, {480, 120, 1600, 1200}},  // 3x would fit across, only 2x down
      {1366, 768, 800, 600, {283, 84, 800, 600}},     // odd border splits to the left
      // Smaller than the picture: shrunk to fit, the shape kept.
      {600, 400, 640, 480, {33, 0, 533, 400}},
      {320, 480, 640, 480, {0, 120, 320, 240}},
      // No screen, or no picture, yet.
      {0, 0, 640, 480, {0, 0, 0, 0}},
      {1920, 1080, 0, 0, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const PictureRect r = fit_picture(c.screen_w, c.screen_h, c.picture_w, c.picture_h);
    SCOPED_TRACE(std::to_string(c.screen_w) + "x" + std::to_string(c.screen_h));
    EXPECT_EQ(r.x, c.expected.x);
    EXPECT_EQ(r.y, c.expected.y);
    EXPECT_EQ(r.width, c.expected.width);
    EXPECT_EQ(r.height, c.expected.height);
  }
}

TEST(PictureFit, APointerOnTheScreenFallsOnTheGamePixelUnderIt) {
  struct Case {
    PictureRect placed;
    int32_t x, y;
    int32_t expected_x, expected_y;
  };
  const PictureRect doubled{320, 60, 1280, 960};  // 640 x 480 on 1920 x 1080
  const PictureRect shrunk{33, 0, 533, 400};      // 640 x 480 on 600 x 400
  const Case cases[] = {
      {doubled, 320, 60, 0, 0},
      {doubled, 321, 61, 0, 0},     // one game pixel is two screen pixels
      {doubled, 322, 62, 1, 1},
      {doubled, 520, 260, 100, 100},
      {doubled, 1599, 1019, 639, 479},
      {doubled, 0, 0, 0, 0},        // on the borders: kept on the picture
      {doubled, 1919, 1079, 639, 479},
      {doubled, 100, 500, 0, 220},
      {{0, 0, 640, 480}, 639, 479, 639, 479},
      {shrunk, 33 + 532, 399, 638, 478},
      {shrunk, 33 + 266, 200, 319, 240},
  };
  for (const auto& c : cases) {
    const platform::PicturePoint p = picture_point_at(c.placed, 640, 480, c.x, c.y);
    EXPECT_EQ(p.x, c.expected_x) << c.x << "," << c.y;
    EXPECT_EQ(p.y, c.expected_y) << c.x << "," << c.y;
  }
  const platform::PicturePoint none = picture_point_at({}, 640, 480, 10, 10);
  EXPECT_EQ(none.x, 0);
  EXPECT_EQ(none.y, 0);
}

}  // namespace
}  // namespace orveld

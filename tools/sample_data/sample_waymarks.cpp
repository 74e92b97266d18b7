#include "sample_data/sample_waymarks.h"

#include <cstdlib>

#include "fixtures/canvas.h"

namespace orveld::sample_data {

namespace {

// The board stands out round its name: 6 pixels each side, 4 above and below
// the letters of the small font, 11 pixels high with their tails.
constexpr int32_t kBoardTop = 2, kBoardBottom = 20, kPostHeight = 52, kPoint = 9;

}  // namespace

fixtures::kit_art::ObjectArt signpost_art(std::string_view name) {
  const int32_t board_width = fixtures::small_text_width(name) + 12;
  fixtures::Canvas c{board_width + kPoint, kPostHeight};
  const int32_t left = kPoint, right = left + board_width - 1, post = (left + right) / 2;
  c.fill_rect(post - 2, kBoardTop, post + 1, kPostHeight - 1, 1);
  const int32_t middle = (kBoardTop + kBoardBottom) / 2, half = middle - kBoardTop;
  c.fill_rect(left, kBoardTop, right, kBoardBottom, 2);
  for (int32_t y = kBoardTop; y <= kBoardBottom; ++y)
    c.fill_rect(left - (half - std::abs(y - middle)) * kPoint / half, y, left - 1, y, 2);
  c.outline(1);
  c.write(name, left + 6, kBoardTop + 4, 3);
  return {c.sprite(), {}, {}};
}

fixtures::kit_art::ObjectArt beacon_art() {
  fixtures::Canvas c{20, 52};
  c.fill_rect(9, 16, 10, 51, 1);
  // The basket narrows downwards; the fire's tongues rise from it, red
  // outside, orange, and yellow at the heart.
  for (int32_t y = 12; y <= 17; ++y) c.fill_rect(3 + (y - 12), y, 16 - (y - 12), y, 2);
  c.fill_ellipse(2, 0, 17, 15, 5);
  c.fill_ellipse(5, 3, 14, 15, 4);
  c.fill_ellipse(7, 6, 12, 14, 3);
  c.fill_rect(3, 12, 16, 13, 2);
  return {c.sprite(), {}, {}};
}

std::array<uint16_t, 5> signpost_colours() {
  return {fixtures::rgb(12, 7, 3), fixtures::rgb(27, 22, 14), fixtures::rgb(6, 3, 1), 0, 0};
}

std::array<uint16_t, 5> beacon_colours() {
  return {fixtures::rgb(6, 6, 7), fixtures::rgb(10, 10, 11), fixtures::rgb(31, 30, 12), fixtures::rgb(31, 20, 3),
          fixtures::rgb(26, 6, 2)};
}

}  // namespace orveld::sample_data

/*
 * Tests the per-row shadow span lists. add_shadow_spans clips each opaque run of a mask sprite
 * against the clip rectangle and links it as an (x0, x1) span into its screen row's list, headed
 * by shadow_span_rows and chained through shadow_span_pool up to kNoShadowSpan.
 * darken_shadow_spans then halves each covered pixel once, and reset_shadow_spans empties the
 * lists for the next frame; shadow_spans_taken and shadow_span_budget count what the pool hands
 * out.
 */
#include "graphics/shadow_spans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/rle_sprite_writer.h"
#include "graphics/blitter_state.h"
#include "graphics/display_device.h"
#include "rle_reference.h"
#include "test_support.h"
#include "world/view.h"

namespace orveld {
namespace {

using Span = std::pair<int32_t, int32_t>;

constexpr int32_t kWidth = 64, kHeight = 40;
constexpr ClipRect kPlayArea{4, 2, 59, 35};

/// A mask from rows of text: '#' is covered, anything else is not.
std::vector<uint8_t> mask_of(const std::vector<std::string>& rows) {
  // Width comes from the first row, so every row must be as long; an empty list throws from at().
  const int32_t width = static_cast<int32_t>(rows.at(0).size());
  std::vector<uint8_t> opaque;
  for (const std::string& row : rows)
    for (char c : row) opaque.push_back(c == '#');
  return fixtures::encode_rle_sprite(width, static_cast<int32_t>(rows.size()), opaque, {}, 0);
}

/// The spans of a screen row, in list order.
std::vector<Span> row_spans(int32_t row) {
  std::vector<Span> spans;
  for (int32_t n = shadow_span_rows[row]; n != kNoShadowSpan; n = shadow_span_pool[n].next)
    spans.emplace_back(shadow_span_pool[n].x0, shadow_span_pool[n].x1);
  return spans;
}

class ShadowSpans : public test::GameTest {
 protected:
  // Globals are set before the reset, and the frame is all 0xFFFF, so a pixel darkened at depth 16
  // reads 0x7BEF; pixel() indexes y * kWidth + x, which is why the pitch is kWidth.
  void SetUp() override {
    GameTest::SetUp();
    screen_height = kHeight;
    colour_depth = 16;
    set_surface_pitch(kWidth);
    set_clip_rect(kPlayArea.left, kPlayArea.top, kPlayArea.right, kPlayArea.bottom);
    reset_shadow_spans();
    frame.assign(kWidth * kHeight, 0xFFFF);
  }
  void add(const std::vector<uint8_t>& mask, int32_t x, int32_t y) { add_shadow_spans(RleSprite(mask.data()), {x, y}); }
  uint16_t& pixel(int32_t x, int32_t y) { return frame[static_cast<size_t>(y) * kWidth + x]; }
  std::vector<uint16_t> frame;
};

struct DarkenCase {
  PixelFormat format;
  uint16_t pixel;
  uint16_t darkened;
};

// Each channel loses its low bit and is shifted down, so nothing carries into its neighbour: in
// 565, white's 31, 63, 31 become 15, 31, 15, which is 0x7BEF; 0x0821 becomes 0; in 555 the top bit
// 0x8000 is cleared.
TEST(DarkenPixel, HalvesEveryChannelWithoutBleedingIntoTheNext) {
  const DarkenCase cases[] = {
      {PIXEL_FORMAT_565, 0xFFFF, 0x7BEF}, {PIXEL_FORMAT_555, 0x7FFF, 0x3DEF}, {PIXEL_FORMAT_565, 0x0821, 0x0000},
      {PIXEL_FORMAT_555, 0x0421, 0x0000}, {PIXEL_FORMAT_565, 0xF800, 0x7800}, {PIXEL_FORMAT_565, 0x07E0, 0x03E0},
      {PIXEL_FORMAT_565, 0x001F, 0x000F}, {PIXEL_FORMAT_555, 0x7C00, 0x3C00}, {PIXEL_FORMAT_555, 0x03E0, 0x01E0},
      {PIXEL_FORMAT_555, 0x8000, 0x0000},
  };
  for (const DarkenCase& c : cases)
    EXPECT_EQ(darken_pixel(c.pixel, c.format), c.darkened) << std::hex << c.pixel << " at depth " << c.format;
}

struct WhiteCase {
  int32_t colour_depth;
  uint16_t white;
  uint16_t darkened;
};

// Two overlapping shadows darken their overlap once, in either display format.
TEST_F(ShadowSpans, OverlapIsDarkenedOnceInBothFormats) {
  for (const WhiteCase c : {WhiteCase{16, 0xFFFF, 0x7BEF}, WhiteCase{15, 0x7FFF, 0x3DEF}}) {
    colour_depth = c.colour_depth;
    frame.assign(frame.size(), c.white);
    reset_shadow_spans();
    const auto block = mask_of({"######", "######"});
    add(block, 10, 5);
    add(block, 13, 6);
    darken_shadow_spans(frame.data());
    for (int32_t y = 4; y <= 8; ++y)
      for (int32_t x = 8; x <= 20; ++x) {
        // The 6 x 2 block at (10, 5) covers x 10..15, y 5..6, and the one at (13, 6) covers x
        // 13..18, y 6..7; their overlap, x 13..15 on row 6, must still be halved only once.
        const bool covered = (y >= 5 && y <= 6 && x >= 10 && x <= 15) || (y >= 6 && y <= 7 && x >= 13 && x <= 18);
        EXPECT_EQ(pixel(x, y), covered ? c.darkened : c.white) << x << "," << y << " depth " << c.colour_depth;
      }
  }
}

// Random masks anywhere around the play area against a plain model: a pixel
// inside the clip that any mask covers is halved once; nothing else changes.
TEST_F(ShadowSpans, MatchesAPlainModelOfCoveredPixels) {
  std::mt19937 rng(77);
  for (int round = 0; round < 300; ++round) {
    colour_depth = round % 2 ? 16 : 15;
    const PixelFormat format = pixel_format_of_colour_depth(colour_depth);
    for (auto& p : frame) p = static_cast<uint16_t>(rng());
    std::vector<uint16_t> expected = frame;
    std::vector<uint8_t> covered(frame.size(), 0);
    reset_shadow_spans();
    const int masks = std::uniform_int_distribution<int>(0, 6)(rng);
    for (int m = 0; m < masks; ++m) {
      const test::PlainPicture picture = test::random_picture(rng, 150, 20, 0);
      const auto mask = fixtures::encode_rle_sprite(picture.width, picture.height, picture.opaque, {}, 0);
      // Positions run up to five pixels past either side, so masks fall wholly outside, straddle
      // an edge or lie inside.
      const int32_t x = std::uniform_int_distribution<int32_t>(-picture.width - 5, kWidth + 5)(rng);
      const int32_t y = std::uniform_int_distribution<int32_t>(-picture.height - 5, kHeight + 5)(rng);
      add(mask, x, y);
      for (int32_t r = 0; r < picture.height; ++r)
        for (int32_t c = 0; c < picture.width; ++c) {
          const int32_t fx = x + c, fy = y + r;
          if (picture.is_opaque(c, r) && fx >= kPlayArea.left && fx <= kPlayArea.right && fy >= kPlayArea.top &&
              fy <= kPlayArea.bottom)
            covered[static_cast<size_t>(fy) * kWidth + fx] = 1;
        }
    }
    for (size_t i = 0; i < frame.size(); ++i)
      if (covered[i]) expected[i] = darken_pixel(expected[i], format);
    darken_shadow_spans(frame.data());
    ASSERT_EQ(frame, expected) << "round " << round;
  }
}

TEST_F(ShadowSpans, ShadowAcrossTheLeftEdgeDarkensNothingLeftOfIt) {
  // Row 0: one run across the edge; row 1: a run wholly left of it, then one inside.
  add(mask_of({"########..", "##.....###"}), kPlayArea.left - 5, 10);
  // The mask starts at x -1: row 0 covers -1..6 and is cut to 4..6; row 1's first run covers -1..0
  // and its start moves to 4, leaving the empty span {4, 0}; its second run covers 6..8.
  EXPECT_EQ(row_spans(10), (std::vector<Span>{{4, 6}}));
  // The run left of the edge is still kept, inverted, and comes first.
  EXPECT_EQ(row_spans(11), (std::vector<Span>{{4, 0}, {6, 8}}));
  darken_shadow_spans(frame.data());
  for (int32_t x = 0; x < 12; ++x) {
    EXPECT_EQ(pixel(x, 10), x >= 4 && x <= 6 ? 0x7BEF : 0xFFFF) << x;
    EXPECT_EQ(pixel(x, 11), x >= 6 && x <= 8 ? 0x7BEF : 0xFFFF) << x;
  }
}

TEST_F(ShadowSpans, ShadowAcrossTheRightEdgeIsCutThere) {
  add(mask_of({"######...#"}), kPlayArea.right - 2, 20);
  // At x 57 the first run covers 57..62 and is cut at 59; the lone pixel at column 9 lands at 66,
  // wholly right of the clip, and is kept as {66, 59}, which darkens nothing.
  EXPECT_EQ(row_spans(20), (std::vector<Span>{{57, 59}, {66, 59}}));
  darken_shadow_spans(frame.data());
  for (int32_t x = 54; x < kWidth; ++x) EXPECT_EQ(pixel(x, 20), x >= 57 && x <= 59 ? 0x7BEF : 0xFFFF) << x;
}

TEST_F(ShadowSpans, ShadowWhollyOutsideTheClipAddsNoSpan) {
  const auto block = mask_of({"###", "###"});
  // Each position puts the 3 x 2 block just outside the clip: it starts at column 60, ends at
  // column 3, starts on row 36 or ends on row 1. Each touching position moves it one pixel in, and
  // shadow_spans_taken must then rise.
  const Point outside[] = {{kPlayArea.right + 1, 10}, {kPlayArea.left - 3, 10}, {20, kPlayArea.bottom + 1},
                           {20, kPlayArea.top - 2}};
  for (const Point at : outside) {
    add_shadow_spans(RleSprite(block.data()), at);
    EXPECT_EQ(shadow_spans_taken, 0) << at.x << "," << at.y;
  }
  // One pixel further in, each touches the clip.
  const Point touching[] = {{kPlayArea.right, 10}, {kPlayArea.left - 2, 10}, {20, kPlayArea.bottom},
                            {20, kPlayArea.top - 1}};
  int32_t taken = 0;
  for (const Point at : touching) {
    add_shadow_spans(RleSprite(block.data()), at);
    EXPECT_GT(shadow_spans_taken, taken) << at.x << "," << at.y;
    taken = shadow_spans_taken;
  }
}

TEST_F(ShadowSpans, RowsOutsideTheClipAreNeitherKeptNorDarkened) {
  std::vector<std::string> rows(kHeight + 4, "#");
  // A one-column mask of 44 rows from row -2 covers rows -2..41; only rows 2..35 lie in the clip,
  // so exactly 34 spans are taken, one per kept row.
  add(mask_of(rows), 30, -2);
  EXPECT_EQ(shadow_spans_taken, kPlayArea.bottom - kPlayArea.top + 1);
  for (int32_t y = 0; y < kHeight; ++y) {
    const bool inside = y >= kPlayArea.top && y <= kPlayArea.bottom;
    EXPECT_EQ(row_spans(y).size(), inside ? 1u : 0u) << y;
  }
  darken_shadow_spans(frame.data());
  for (int32_t y = 0; y < kHeight; ++y)
    EXPECT_EQ(pixel(30, y), y >= kPlayArea.top && y <= kPlayArea.bottom ? 0x7BEF : 0xFFFF) << y;
}

// A new span goes before the first span of its row whose start is equal or larger, so narrow
// 20..21, added after wide 20..23, lands in front of it; adding them in the other order below
// swaps them.
TEST_F(ShadowSpans, RowListsAreSortedAndALaterEqualStartComesFirst) {
  const auto wide = mask_of({"####"});
  const auto narrow = mask_of({"##"});
  add(wide, 20, 8);    // 20..23
  add(narrow, 10, 8);  // 10..11
  add(narrow, 30, 8);  // 30..31
  add(narrow, 20, 8);  // 20..21, same start as the first
  add(wide, 25, 8);    // 25..28
  EXPECT_EQ(row_spans(8), (std::vector<Span>{{10, 11}, {20, 21}, {20, 23}, {25, 28}, {30, 31}}));

  // The order of equal starts does not change what is darkened.
  std::vector<uint16_t> other = frame;
  darken_shadow_spans(frame.data());
  reset_shadow_spans();
  for (const auto& [mask, x] : {std::pair{&narrow, 10}, {&narrow, 20}, {&wide, 20}, {&narrow, 30}, {&wide, 25}})
    add(*mask, x, 8);
  EXPECT_EQ(row_spans(8), (std::vector<Span>{{10, 11}, {20, 23}, {20, 21}, {25, 28}, {30, 31}}));
  darken_shadow_spans(other.data());
  EXPECT_EQ(frame, other);
  for (int32_t x = 0; x < kWidth; ++x) {
    const bool covered = (x >= 10 && x <= 11) || (x >= 20 && x <= 23) || (x >= 25 && x <= 28) ||
                         (x >= 30 && x <= 31);
    EXPECT_EQ(pixel(x, 8), covered ? 0x7BEF : 0xFFFF) << x;
  }
}

// Spans in any order, many with equal starts, against a plain model of the
// lists: each span goes before the first one whose start is the same or
// larger. Frames follow one another without clearing anything but the resets.
TEST_F(ShadowSpans, RowListsKeepTheirOrderWhateverOrderTheSpansComeIn) {
  std::mt19937 rng(5);
  const std::vector<uint8_t> bars[] = {mask_of({"#"}), mask_of({"###"}), mask_of({"#####"})};
  constexpr int32_t kRows[] = {3, 4, 9};
  for (int round = 0; round < 200; ++round) {
    reset_shadow_spans();
    std::vector<Span> expected[std::size(kRows)];
    const int spans = std::uniform_int_distribution<int>(0, 12)(rng);
    for (int s = 0; s < spans; ++s) {
      const size_t bar = rng() % std::size(bars), row = rng() % std::size(kRows);
      // Mostly rising starts, as the game gives them, with steps back and repeats.
      const int32_t x = std::uniform_int_distribution<int32_t>(kPlayArea.left, kPlayArea.left + 3 + 2 * s)(rng);
      add(bars[bar], x, kRows[row]);
      // Bars 0, 1 and 2 are 1, 3 and 5 wide, hence an end of x + 2 * bar.
      const Span span{x, x + 2 * static_cast<int32_t>(bar)};
      auto& list = expected[row];
      list.insert(std::find_if(list.begin(), list.end(), [&](const Span& e) { return e.first >= x; }), span);
    }
    for (size_t row = 0; row < std::size(kRows); ++row)
      ASSERT_EQ(row_spans(kRows[row]), expected[row]) << "round " << round << ", row " << kRows[row];
  }
}

TEST_F(ShadowSpans, EmptyMasksAddNothingAndNoSpansDarkenNothing) {
  add(mask_of({"....", "....", "...."}), 10, 10);
  add_shadow_spans(empty_rle_sprite(), {10, 10});
  EXPECT_EQ(shadow_spans_taken, 0);
  const std::vector<uint16_t> before = frame;
  darken_shadow_spans(frame.data());
  EXPECT_EQ(frame, before);
}

TEST_F(ShadowSpans, ExhaustedBudgetDropsTheRestOfTheMaskAndEveryLaterOne) {
  shadow_span_budget = 4;  // admits three spans
  // The mask has runs at 10, 12, 14 and 16; the budget falls from 4 to 1 over the first three, so
  // the fourth run is dropped, as is the whole later mask on row 14.
  add(mask_of({"#.#.#.#"}), 10, 12);
  add(mask_of({"###"}), 30, 14);
  EXPECT_EQ(shadow_spans_taken, 3);
  EXPECT_EQ(shadow_span_budget, 1);
  EXPECT_EQ(row_spans(12), (std::vector<Span>{{10, 10}, {12, 12}, {14, 14}}));
  EXPECT_TRUE(row_spans(14).empty());
  darken_shadow_spans(frame.data());
  for (int32_t x = 8; x < 18; ++x) EXPECT_EQ(pixel(x, 12), x == 10 || x == 12 || x == 14 ? 0x7BEF : 0xFFFF) << x;
  EXPECT_EQ(pixel(30, 14), 0xFFFF);
}

TEST_F(ShadowSpans, EveryFrameMayUseTheWholePool) {
  // 40 one-pixel runs on each of 300 rows fill the pool exactly.
  screen_height = kShadowRows;
  // The clip spans kShadowRows rows and 800 columns, wide enough for the 80-pixel comb, so every
  // run of every row is kept.
  set_clip_rect(0, 0, 799, kShadowRows - 1);
  reset_shadow_spans();
  std::string comb;
  for (int i = 0; i < 40; ++i) comb += "#.";
  add(mask_of(std::vector<std::string>(300, comb)), 0, 0);
  EXPECT_EQ(shadow_spans_taken, kShadowSpanPoolSize);
  // With the pool full, this span is refused and row 400 stays empty.
  add(mask_of({"#"}), 0, 400);
  EXPECT_EQ(shadow_spans_taken, kShadowSpanPoolSize);
  EXPECT_TRUE(row_spans(400).empty());

  // The next frame starts afresh.
  reset_shadow_spans();
  add(mask_of({"#"}), 0, 400);
  EXPECT_EQ(row_spans(400), (std::vector<Span>{{0, 0}}));
}

TEST_F(ShadowSpans, ResetForgetsTheFramesSpans) {
  add(mask_of({"###"}), 10, 10);
  reset_shadow_spans();
  EXPECT_EQ(shadow_spans_taken, 0);
  EXPECT_TRUE(row_spans(10).empty());
  const std::vector<uint16_t> before = frame;
  darken_shadow_spans(frame.data());
  EXPECT_EQ(frame, before);
}

// A clip taller than the row lists and positions far off screen stay within
// the lists, the pool and the frame.
TEST_F(ShadowSpans, RowsBeyondTheListsAndFarPositionsAreIgnored) {
  // The mask covers rows 590..609 of a 700-row frame and clip; only rows 590..599 are kept, 10
  // spans, so the row lists end at row 600 and no row past them is written.
  std::vector<uint16_t> tall(static_cast<size_t>(kWidth) * 700, 0xFFFF);
  set_clip_rect(0, 0, kWidth - 1, 699);
  add(mask_of(std::vector<std::string>(20, "##")), 0, 590);
  EXPECT_EQ(shadow_spans_taken, 10);
  darken_shadow_spans(tall.data());
  EXPECT_EQ(tall[599 * kWidth], 0x7BEF);
  EXPECT_EQ(tall[600 * kWidth], 0xFFFF);

  reset_shadow_spans();
  // Positions at the int32_t limits, where adding the mask's size leaves the int32_t range, must
  // take no span.
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
  const auto block = mask_of({"##", "##"});
  for (const Point at : {Point{kMin, kMin}, Point{kMax, kMax}, Point{kMin, 5}, Point{5, kMax}})
    add_shadow_spans(RleSprite(block.data()), at);
  EXPECT_EQ(shadow_spans_taken, 0);
}

}  // namespace
}  // namespace orveld

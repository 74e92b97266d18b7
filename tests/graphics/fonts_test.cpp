/*
 * Tests the four built-in fonts against tables held in the test: per-code advances, which codes
 * have glyphs, and line metrics such as capital and descender heights. Glyph pixels are read
 * through the tests' reference decoder into `PlainPicture`s and checked for size, shading and byte
 * layout. The tests also check `measure_text`, and `draw_text` into small 5-5-5 frames, for glyph
 * placement and pixel-exact clipping. The two conversion tests switch the glyphs to 5-6-5 with
 * `convert_fonts_to_565`, which changes the pictures every later lookup sees. `reset_font_state`
 * is what restores them.
 */
#include "graphics/fonts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/cp866.h"
#include "graphics/blitter_state.h"
#include "graphics/font_conversion.h"
#include "graphics/pixel_format.h"
#include "graphics/rle_sprite_validator.h"
#include "rle_reference.h"
#include "test_support.h"

namespace orveld {
namespace {

// The advances by code, 32 to 175 and 224 to 239; 0 marks a code without a glyph.
constexpr int kLargeWidths[160] = {
    0,  7,  9,  13, 10, 18, 14, 6,  8,  8,  11, 14, 6,  10, 6,  11,  // 32
    11, 8,  11, 11, 12, 11, 11, 10, 11, 11, 6,  6,  13, 13, 13, 9,   // 48
    14, 11, 11, 11, 12, 10, 9,  11, 11, 7,  10, 12, 9,  15, 12, 11,  // 64
    11, 12, 12, 10, 10, 11, 11, 16, 11, 11, 11, 10, 13, 10, 10, 17,  // 80
    6,  10, 10, 9,  10, 10, 8,  10, 10, 6,  7,  10, 6,  14, 10, 10,  // 96
    10, 10, 8,  9,  8,  10, 10, 13, 9,  10, 9,  11, 7,  11, 12, 0,   // 112
    11, 11, 11, 9,  12, 10, 18, 11, 12, 12, 12, 11, 15, 12, 11, 12,  // 128
    11, 11, 10, 11, 15, 11, 12, 11, 16, 17, 14, 15, 11, 10, 16, 12,  // 144
    10, 9,  10, 8,  9,  9,  14, 9,  11, 11, 10, 9,  13, 10, 10, 10,  // 160
    10, 9,  9,  10, 14, 9,  11, 10, 14, 15, 11, 13, 9,  9,  14, 10,  // 224
};
// Same layout as `kLargeWidths`. Both small fonts share this table, and both large fonts share the
// other.
constexpr int kSmallWidths[160] = {
    0,  5,  7,  10, 7,  13, 10, 4,  5,  5,  8,  10, 4,  7,  4,  8,   // 32
    8,  6,  8,  8,  8,  8,  8,  7,  8,  8,  4,  4,  10, 9,  10, 7,   // 48
    10, 8,  8,  8,  8,  7,  7,  8,  8,  5,  7,  9,  7,  11, 8,  8,   // 64
    8,  8,  9,  7,  7,  8,  8,  11, 8,  8,  8,  7,  9,  7,  7,  12,  // 80
    4,  7,  7,  6,  7,  7,  5,  7,  7,  4,  5,  7,  4,  10, 7,  7,   // 96
    7,  7,  5,  6,  5,  7,  7,  10, 7,  7,  7,  8,  5,  8,  9,  0,   // 112
    8,  8,  8,  6,  8,  7,  13, 8,  9,  9,  9,  8,  11, 8,  8,  9,   // 128
    8,  8,  7,  8,  11, 8,  9,  8,  12, 12, 10, 11, 8,  7,  12, 9,   // 144
    7,  6,  7,  6,  6,  7,  10, 6,  8,  8,  7,  7,  10, 7,  7,  7,   // 160
    7,  6,  6,  7,  10, 7,  8,  7,  10, 11, 7,  9,  6,  6,  10, 7,   // 224
};

/// The advance of a code by the tables above: 4 for every code without a glyph.
int table_advance(const int (&widths)[160], int code) {
  // An index of -1 marks codes 0..31, 176..223 and 240..255, which fall back to 4. For example,
  // code 230 maps to index 230 - 224 + 144 = 150.
  int index = -1;
  if (code >= 32 && code <= 175) index = code - 32;
  if (code >= 224 && code <= 239) index = code - 224 + 144;
  return index < 0 || widths[index] == 0 ? 4 : widths[index];
}

// `widths` points at the matching advance table. The row bounds are the glyph heights
// `GlyphsFitTheLineMetrics` expects for capitals and digits (a range) and for descenders (exact,
// and also the tallest any glyph may be).
struct FontCase {
  const char* name;
  const Font* font;
  const int (*widths)[160];
  FontColour colour;
  int capital_rows_min, capital_rows_max, descender_rows;
};

const FontCase kFonts[] = {
    {"font_large", &font_large, &kLargeWidths, font_large_colour, 16, 17, 23},
    {"font_large_alt", &font_large_alt, &kLargeWidths, font_large_alt_colour, 16, 17, 23},
    {"font_small_highlight", &font_small_highlight, &kSmallWidths, font_small_highlight_colour, 12, 13, 16},
    {"font_small", &font_small, &kSmallWidths, font_small_colour, 12, 13, 16},
};

class FontsTest : public test::GameTest {};

/// A glyph's pixels, decoded by the tests' reference decoder.
test::PlainPicture glyph_picture(const uint8_t* glyph) {
  return test::reference_decode(test::sprite_bytes(glyph), 2);
}

TEST_F(FontsTest, RecordsHoldTheBuiltInHeader) {
  for (const FontCase& c : kFonts) {
    SCOPED_TRACE(c.name);
    // The missing advance of 4 is the same fallback `table_advance` uses for codes without a
    // width.
    EXPECT_EQ(c.font->first_code, 32);
    EXPECT_EQ(c.font->glyph_limit, 209);
    EXPECT_EQ(c.font->missing_advance, 4);
  }
}

TEST_F(FontsTest, EveryCodeAdvancesByItsTableWidth) {
  for (const FontCase& c : kFonts) {
    SCOPED_TRACE(c.name);
    // All 256 codes are checked, so codes below 32 and past 239 must also advance by the fallback.
    for (int code = 0; code < 256; ++code) {
      EXPECT_EQ(glyph_advance(*c.font, static_cast<uint8_t>(code)), table_advance(*c.widths, code))
          << "code " << code;
    }
  }
}

TEST_F(FontsTest, OnlyTheListedCodesHaveGlyphs) {
  for (const FontCase& c : kFonts) {
    SCOPED_TRACE(c.name);
    for (int code = 0; code < 256; ++code) {
      // These ranges hold 94 + 48 + 16 = 158 codes, the count the conversion test expects. Space
      // and 127 advance but have no glyph.
      const bool has_glyph = (code >= 33 && code <= 126) || (code >= 128 && code <= 175) ||
                             (code >= 224 && code <= 239);
      EXPECT_EQ(find_glyph(*c.font, static_cast<uint8_t>(code)) != nullptr, has_glyph) << code;
    }
  }
}

TEST_F(FontsTest, MeasureTextExamples) {
  const auto capital_a = u8"А"_cp866;
  EXPECT_EQ(measure_text(font_small, capital_a.data()), 8);
  EXPECT_EQ(measure_text(font_large, capital_a.data()), 11);
  for (const FontCase& c : kFonts) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(measure_text(*c.font, ""), 0);
    // The space's width entry is 0, so it advances by the fallback 4. Likewise, the six glyphless
    // codes below sum to 6 × 4 = 24.
    EXPECT_EQ(measure_text(*c.font, " "), 4);
    // A line feed, 127, a box-drawing code, "Ё" (240) and 255 draw nothing and advance 4.
    EXPECT_EQ(measure_text(*c.font, "\n\x7F\xB0\xDF\xF0\xFF"), 24);
  }
}

TEST_F(FontsTest, MeasuredWidthIsTheSumOfTheAdvances) {
  const auto text = u8"Кузнец Всеслав, Уров:12 {Ёж №5}"_cp866;
  for (const FontCase& c : kFonts) {
    int expected = 0;
    // The cast to `uint8_t` matters. With a signed `char`, codes above 127 would go negative, miss
    // both ranges and wrongly take the fallback.
    for (char ch : cp866_view(text)) expected += table_advance(*c.widths, static_cast<uint8_t>(ch));
    EXPECT_EQ(measure_text(*c.font, text.data()), expected) << c.name;
  }
}

TEST_F(FontsTest, GlyphsFitTheLineMetrics) {
  const auto capitals = u8"ABEHMTZАБВГЕЖЗИКМНОПЯ0123456789"_cp866;
  const auto descenders = u8"gjpqyру"_cp866;
  for (const FontCase& c : kFonts) {
    SCOPED_TRACE(c.name);
    for (int code = 0; code < 256; ++code) {
      const uint8_t* glyph = find_glyph(*c.font, static_cast<uint8_t>(code));
      if (glyph == nullptr) continue;
      const test::PlainPicture picture = glyph_picture(glyph);
      // The sprite's size is rebuilt as 4 bytes, 2 per row, plus each row's encoded length. The
      // validator must accept exactly that many bytes as an RLE16 sprite.
      size_t bytes = 4 + 2 * static_cast<size_t>(picture.height);
      for (int r = 0; r < picture.height; ++r) bytes += RleSprite(glyph).row_length(r);
      EXPECT_EQ(validate_rle_sprite({glyph, bytes}, RLE_PAYLOAD_RLE16), bytes) << code;
      EXPECT_GE(picture.height, 1) << code;
      EXPECT_LE(picture.height, c.descender_rows) << code;
      // Requiring ink in the bottom row means glyph heights end at their ink. Only then are the
      // height checks below meaningful.
      bool last_row_inked = false;
      for (int x = 0; x < picture.width; ++x)
        last_row_inked |= picture.is_opaque(x, picture.height - 1);
      EXPECT_TRUE(last_row_inked) << "rows below the ink are left out: code " << code;
    }
    for (char ch : cp866_view(capitals)) {
      const int rows = glyph_picture(find_glyph(*c.font, static_cast<uint8_t>(ch))).height;
      EXPECT_GE(rows, c.capital_rows_min) << int(static_cast<uint8_t>(ch));
      EXPECT_LE(rows, c.capital_rows_max) << int(static_cast<uint8_t>(ch));
    }
    for (char ch : cp866_view(descenders))
      EXPECT_EQ(glyph_picture(find_glyph(*c.font, static_cast<uint8_t>(ch))).height, c.descender_rows);
  }
}

// Every opaque pixel must be 5-5-5 with bit 15 clear, and no channel may exceed the font colour's
// channel. The full colour must be the most common value, and at least one other shade must
// appear.
TEST_F(FontsTest, PixelsAreShadesOfTheFontColourWhichIsTheMostFrequent) {
  for (const FontCase& c : kFonts) {
    SCOPED_TRACE(c.name);
    std::map<uint32_t, int> counts;
    for (int code = 0; code < 256; ++code) {
      const uint8_t* glyph = find_glyph(*c.font, static_cast<uint8_t>(code));
      if (glyph == nullptr) continue;
      const test::PlainPicture picture = glyph_picture(glyph);
      for (size_t i = 0; i < picture.value.size(); ++i) {
        if (!picture.opaque[i]) continue;
        const uint32_t pixel = picture.value[i];
        ++counts[pixel];
        const int red = pixel >> 10 & 31, green = pixel >> 5 & 31, blue = pixel & 31;
        EXPECT_LE(red, c.colour.red);
        EXPECT_LE(green, c.colour.green);
        EXPECT_LE(blue, c.colour.blue);
        EXPECT_EQ(pixel & 0x8000, 0u);
      }
    }
    // The strict comparison keeps the first of equal counts, which is the smallest pixel value. It
    // relies on each font having at least one opaque pixel.
    auto most = counts.begin();
    for (auto it = counts.begin(); it != counts.end(); ++it)
      if (it->second > most->second) most = it;
    EXPECT_EQ(most->first, static_cast<uint32_t>(c.colour.red << 10 | c.colour.green << 5 | c.colour.blue));
    EXPECT_GE(counts.size(), 2u) << "edges are shaded";
  }
}

// This test changes the shared glyph pictures. The `ASSERT_NE` stops it if conversion changed
// nothing, since the equality after the reset would then prove nothing.
TEST_F(FontsTest, ResetRestoresConvertedPictures) {
  const test::PlainPicture before = glyph_picture(find_glyph(font_small, 'A'));
  convert_fonts_to_565();
  ASSERT_NE(glyph_picture(find_glyph(font_small, 'A')), before);
  reset_font_state();
  const test::PlainPicture after = glyph_picture(find_glyph(font_small, 'A'));
  EXPECT_EQ(after, before);
}

/// A small 5-5-5 frame to draw texts into.
struct Frame {
  static constexpr int kWidth = 120, kHeight = 30;
  std::vector<uint16_t> pixels = std::vector<uint16_t>(kWidth * kHeight, 0x7FFF);
  // The surface pitch must match the frame width for `draw_text` to step rows correctly.
  Frame() { set_surface_pitch(kWidth); }
  uint16_t at(int x, int y) const { return pixels[static_cast<size_t>(y * kWidth + x)]; }
};

TEST_F(FontsTest, DrawTextPlacesEachGlyphAtItsAdvance) {
  Frame frame;
  set_clip_rect(0, 0, Frame::kWidth - 1, Frame::kHeight - 1);
  // The line feed draws nothing, so B lands at 10 + A's width + 4. This treats A's advance as
  // equal to its picture width.
  draw_text(frame.pixels.data(), font_small, {10, 3}, "A\nB");
  const test::PlainPicture a = glyph_picture(find_glyph(font_small, 'A'));
  const test::PlainPicture b = glyph_picture(find_glyph(font_small, 'B'));
  auto expect_glyph = [&](const test::PlainPicture& glyph, int left) {
    for (int y = 0; y < glyph.height; ++y)
      for (int x = 0; x < glyph.width; ++x) {
        EXPECT_EQ(frame.at(left + x, 3 + y), glyph.is_opaque(x, y) ? glyph.at(x, y) : 0x7FFF)
            << left + x << "," << 3 + y;
      }
  };
  expect_glyph(a, 10);
  expect_glyph(b, 10 + a.width + 4);  // the line feed advances 4 and draws nothing
  // Column 9 and the column just past B stay blank over the whole height, so nothing is drawn left
  // of the origin or past B.
  for (int y = 0; y < Frame::kHeight; ++y) {
    EXPECT_EQ(frame.at(9, y), 0x7FFF);
    EXPECT_EQ(frame.at(10 + a.width + 4 + b.width, y), 0x7FFF);
  }
}

// The same text is drawn twice from a negative origin: once clipped to the whole frame and once to
// an inner rectangle whose right and bottom edges are inclusive. Inside that rectangle the pixels
// must match exactly, and outside it they must stay blank.
TEST_F(FontsTest, DrawTextIsClippedPixelByPixel) {
  const auto text = u8"Жил-был воевода"_cp866;
  Frame whole, clipped;
  set_clip_rect(0, 0, Frame::kWidth - 1, Frame::kHeight - 1);
  draw_text(whole.pixels.data(), font_large, {-7, -2}, text.data());
  const ClipRect clip{13, 4, 61, 15};
  set_clip_rect(clip.left, clip.top, clip.right, clip.bottom);
  draw_text(clipped.pixels.data(), font_large, {-7, -2}, text.data());
  int inked = 0;
  for (int y = 0; y < Frame::kHeight; ++y)
    for (int x = 0; x < Frame::kWidth; ++x) {
      const bool inside = x >= clip.left && x <= clip.right && y >= clip.top && y <= clip.bottom;
      EXPECT_EQ(clipped.at(x, y), inside ? whole.at(x, y) : 0x7FFF) << x << "," << y;
      inked += inside && clipped.at(x, y) != 0x7FFF;
    }
  // Without enough ink inside the clip, the comparison above would pass even if nothing was drawn
  // there.
  EXPECT_GT(inked, 50);
}

TEST_F(FontsTest, ConversionTo565TurnsEveryGlyphPixel) {
  std::vector<test::PlainPicture> before;
  for (int code = 0; code < 256; ++code)
    if (find_glyph(font_small_highlight, static_cast<uint8_t>(code)) != nullptr)
      before.push_back(glyph_picture(find_glyph(font_small_highlight, static_cast<uint8_t>(code))));
  convert_fonts_to_565();
  size_t i = 0;
  for (int code = 0; code < 256; ++code) {
    const uint8_t* glyph = find_glyph(font_small_highlight, static_cast<uint8_t>(code));
    if (glyph == nullptr) continue;
    const test::PlainPicture after = glyph_picture(glyph);
    for (size_t p = 0; p < after.value.size(); ++p) {
      const uint16_t old = before[i].value[p];
      EXPECT_EQ(after.opaque[p], before[i].opaque[p]);
      // Opacity is unchanged, opaque values become their 5-6-5 conversion, and transparent values
      // are left as they were.
      EXPECT_EQ(after.value[p], before[i].opaque[p] ? convert_colour_555_to_565(old) : old);
    }
    ++i;
  }
  EXPECT_EQ(i, 158u);
}

}  // namespace
}  // namespace orveld

#pragma once
// The glyph shapes of the two font families, generated from a bitmap font by
// tools/font_generator/generate_font_glyphs.py (see font_glyphs_data.cpp).
//
// A shape holds coverage only; the fonts (fonts.h) give it a colour and turn
// it into a run-length picture when they are built.

#include <cstdint>

namespace orveld {

/// Codes 33-126, 128-175 and 224-239: the printable ASCII set and the
/// Cyrillic letters of code page 866.
inline constexpr int font_glyph_count = 158;

/// Coverage of a shape pixel runs from 0 (no ink) to this value (full ink).
inline constexpr int glyph_full_coverage = 9;

/// One glyph: `height` rows of `width` characters each, top row first.
/// ' ' is no ink, '1' to '8' partial coverage, '#' full ink.
struct GlyphShape {
  uint8_t code;
  uint8_t width;  // the advance: blank columns after the ink included
  uint8_t height;  // from the line top to the last row with ink
  const char* rows;
};

/// The coverage (0 to glyph_full_coverage) of one character of a shape row.
constexpr int glyph_coverage(char pixel) {
  if (pixel == '#') return glyph_full_coverage;
  if (pixel >= '1' && pixel <= '8') return pixel - '0';
  return 0;
}

/// The large family: `font_large` and `font_large_alt`, in code order.
extern const GlyphShape large_family_glyph_shapes[font_glyph_count];
/// The small family: `font_small` and `font_small_highlight`, in code order.
extern const GlyphShape small_family_glyph_shapes[font_glyph_count];

}  // namespace orveld

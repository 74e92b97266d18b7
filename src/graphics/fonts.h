#pragma once
// The four built-in fonts and the measuring of texts.
//
// A font is a table of run-length glyph pictures (RLE16: 5-5-5 colours, the
// RleSprite byte layout) for the codes of code page 866, with its colour baked
// into the pixels: highlighted text uses another font. Codes without a glyph
// (the space, 127, 176-223, everything below 32 and above 239) draw nothing
// and advance by the font's missing_advance of 4 pixels.

#include <array>
#include <cstdint>

#include "graphics/screen_geometry.h"

namespace orveld {

/// Entries in a font's glyph table: one for each code from 32 to 239.
inline constexpr int font_glyph_slots = 208;

struct Font {
  uint8_t first_code;  // 32
  uint8_t glyph_limit;  // 209: one more than the number of glyph entries
  int16_t missing_advance;  // 4: advance of a code without a glyph
  /// The glyph of code first_code + i as an RLE16 picture, or null. The
  /// pictures are writable: the start-up load converts them to 5-6-5 once
  /// (convert_fonts_to_565, font_conversion.h).
  std::array<uint8_t*, font_glyph_slots> glyphs;
};

/// Name and class on the character sheet, the trade partner, the chosen save slot.
extern Font font_large;
/// The other save slots: the large shapes in darker teal.
extern Font font_large_alt;
/// The dialogue answer under the cursor: the small shapes in pale yellow.
extern Font font_small_highlight;
/// Every other text: the small shapes in pale cyan.
extern Font font_small;

/// A font's colour at full ink, in 5-bit red, green and blue.
struct FontColour {
  uint8_t red, green, blue;
};

inline constexpr FontColour font_large_colour{19, 27, 27};
inline constexpr FontColour font_large_alt_colour{12, 21, 21};
inline constexpr FontColour font_small_highlight_colour{29, 28, 16};
inline constexpr FontColour font_small_colour{17, 26, 26};

/// The glyph picture of a code, or null for a code without a glyph.
uint8_t* find_glyph(const Font& font, uint8_t code);

/// The pixels that drawing one code moves the pen: the glyph's width, or
/// missing_advance for a code without a glyph.
int32_t glyph_advance(const Font& font, uint8_t code);

/// The number of pixels that drawing the zero-ended text advances.
int32_t measure_text(const Font& font, const char* text);

/// Draws the zero-ended code page 866 text with its line top at `at.y`,
/// starting at `at.x`, each glyph with draw_rle16_sprite: clipped, pixel by
/// pixel, to the blitters' clip rectangle, which the caller sets. No kerning,
/// no line breaks: a line feed only advances like any code without a glyph.
void draw_text(uint16_t* frame, const Font& font, Point at, const char* text);

/// Rebuilds the four fonts from their shapes in 5-5-5 colours.
void reset_font_state();

}  // namespace orveld

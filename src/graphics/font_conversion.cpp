/*
 * Converts each glyph of the four built-in fonts to 5-6-5 colours.
 */
#include "graphics/font_conversion.h"

#include "graphics/fonts.h"
#include "graphics/sprite_preparation.h"

namespace orveld {

void convert_fonts_to_565() {
  for (Font* font : {&font_large, &font_large_alt, &font_small_highlight, &font_small}) {
    // glyph_limit - 1 entries: the table ends there.
    for (int i = 0; i < font->glyph_limit - 1; ++i) {
      // Null entries are codes without a glyph.
      if (font->glyphs[i] != nullptr) convert_rle16_sprite_to_565(font->glyphs[i]);
    }
  }
}

}  // namespace orveld

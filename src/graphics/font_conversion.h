#pragma once
// The built-in fonts are stored in 5-5-5 colours; on a 5-6-5 screen their
// glyphs are converted once at start-up.

namespace orveld {

/// Converts every glyph of the four built-in fonts to 5-6-5.
void convert_fonts_to_565();

}  // namespace orveld

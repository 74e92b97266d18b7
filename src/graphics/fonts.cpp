#include "graphics/fonts.h"

#include <cstddef>
#include <vector>

#include "common/rle_sprite.h"
#include "common/state_registry.h"
#include "graphics/font_glyphs.h"
#include "graphics/rle_blitters.h"

namespace orveld {

Font font_large;
Font font_large_alt;
Font font_small_highlight;
Font font_small;

namespace {

/// The colour of a pixel with the given coverage: the font's colour scaled
/// toward black, so that the edges of the letters blend into the dark panels
/// that text is drawn over.
uint16_t shade_555(FontColour colour, int coverage) {
  auto scale = [coverage](int channel) {
    return (channel * coverage + glyph_full_coverage / 2) / glyph_full_coverage;
  };
  return static_cast<uint16_t>(scale(colour.red) << 10 | scale(colour.green) << 5 |
                               scale(colour.blue));
}

void put_u16(std::vector<uint8_t>& out, size_t at, uint16_t value) {
  out[at] = static_cast<uint8_t>(value & 0xFF);
  out[at + 1] = static_cast<uint8_t>(value >> 8);
}

/// Appends one row of a shape as an RLE16 control stream: uncovered pixels
/// become transparent runs, covered ones literal runs (at most 127 pixels per
/// control byte); the row ends with its 0, and a trailing blank is not stored.
void encode_row(std::vector<uint8_t>& out, const char* row, int width, FontColour colour) {
  int x = 0;
  while (x < width) {
    const bool ink = glyph_coverage(row[x]) > 0;
    int run = 0;
    while (x + run < width && run < 127 && (glyph_coverage(row[x + run]) > 0) == ink) ++run;
    if (!ink && x + run == width) break;
    if (!ink) {
      out.push_back(static_cast<uint8_t>(0x80 | run));
    } else {
      out.push_back(static_cast<uint8_t>(run));
      for (int i = 0; i < run; ++i) {
        const uint16_t pixel = shade_555(colour, glyph_coverage(row[x + i]));
        out.push_back(static_cast<uint8_t>(pixel & 0xFF));
        out.push_back(static_cast<uint8_t>(pixel >> 8));
      }
    }
    x += run;
  }
  out.push_back(0);
}

/// Appends a shape as an RleSprite: width, height, the row lengths, the rows.
void encode_glyph(std::vector<uint8_t>& out, const GlyphShape& shape, FontColour colour) {
  const size_t start = out.size();
  out.resize(start + 4 + 2 * shape.height);
  put_u16(out, start, shape.width);
  put_u16(out, start + 2, shape.height);
  for (int y = 0; y < shape.height; ++y) {
    const size_t row_start = out.size();
    encode_row(out, shape.rows + y * shape.width, shape.width, colour);
    put_u16(out, start + 4 + 2 * y, static_cast<uint16_t>(out.size() - row_start));
  }
}

/// The glyph pictures of one font in their pristine 5-5-5 colours, and where
/// each code's picture starts (-1 for a code without a glyph).
struct FontPictures {
  std::vector<uint8_t> bytes;
  std::array<long, font_glyph_slots> offsets;
};

FontPictures build_pictures(const GlyphShape (&shapes)[font_glyph_count], FontColour colour) {
  FontPictures pictures;
  pictures.offsets.fill(-1);
  for (const GlyphShape& shape : shapes) {
    pictures.offsets[shape.code - 32] = static_cast<long>(pictures.bytes.size());
    encode_glyph(pictures.bytes, shape, colour);
  }
  return pictures;
}

/// One built-in font: its record, its pictures as drawn (converted in place
/// at start-up), and the pristine pictures that a reset copies back.
struct BuiltInFont {
  Font& font;
  const FontPictures& pristine;
  std::vector<uint8_t>& pictures;
};

std::array<BuiltInFont, 4> built_in_fonts() {
  static const FontPictures large = build_pictures(large_family_glyph_shapes, font_large_colour);
  static const FontPictures large_alt =
      build_pictures(large_family_glyph_shapes, font_large_alt_colour);
  static const FontPictures small_highlight =
      build_pictures(small_family_glyph_shapes, font_small_highlight_colour);
  static const FontPictures small = build_pictures(small_family_glyph_shapes, font_small_colour);
  static std::array<std::vector<uint8_t>, 4> in_use;
  return {{{font_large, large, in_use[0]},
           {font_large_alt, large_alt, in_use[1]},
           {font_small_highlight, small_highlight, in_use[2]},
           {font_small, small, in_use[3]}}};
}

}  // namespace

uint8_t* find_glyph(const Font& font, uint8_t code) {
  // Never read past entry glyph_limit - 2: the table ends there.
  if (code < font.first_code || code - font.first_code >= font.glyph_limit - 1) return nullptr;
  return font.glyphs[code - font.first_code];
}

int32_t glyph_advance(const Font& font, uint8_t code) {
  const uint8_t* glyph = find_glyph(font, code);
  if (glyph == nullptr) return font.missing_advance;
  return RleSprite(glyph).width();
}

int32_t measure_text(const Font& font, const char* text) {
  int32_t width = 0;
  for (; *text != 0; ++text) width += glyph_advance(font, static_cast<uint8_t>(*text));
  return width;
}

void draw_text(uint16_t* frame, const Font& font, Point at, const char* text) {
  for (; *text != 0; ++text) {
    const uint8_t* glyph = find_glyph(font, static_cast<uint8_t>(*text));
    if (glyph == nullptr) {
      at.x += font.missing_advance;
      continue;
    }
    const RleSprite sprite(glyph);
    draw_rle16_sprite(frame, sprite, at);
    at.x += sprite.width();
  }
}

void reset_font_state() {
  for (const BuiltInFont& built : built_in_fonts()) {
    built.pictures = built.pristine.bytes;
    built.font.first_code = 32;
    built.font.glyph_limit = font_glyph_slots + 1;
    built.font.missing_advance = 4;
    for (int i = 0; i < font_glyph_slots; ++i) {
      const long offset = built.pristine.offsets[i];
      built.font.glyphs[i] = offset < 0 ? nullptr : built.pictures.data() + offset;
    }
  }
}

namespace {

void digest_state(StateDigest& d) {
  for (const BuiltInFont& built : built_in_fonts()) {
    d.add_all(built.font.first_code, built.font.glyph_limit, built.font.missing_advance);
    for (const uint8_t* glyph : built.font.glyphs) d.add_address(glyph, built.pictures.data());
    d.add_bytes(built.pictures.data(), built.pictures.size());
  }
}

const StateEntry kState{"fonts", reset_font_state, digest_state};

}  // namespace

}  // namespace orveld

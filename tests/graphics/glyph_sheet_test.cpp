// Draws every glyph of every font into a frame and writes it out as
// font_glyphs.png (or .ppm without libpng) in the test's working directory,
// so that the shapes can be looked at: each font shows its codes in rows of
// sixteen, then two sample texts.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#ifdef ORVELD_HAVE_PNG
#include <png.h>
#endif

#include "common/cp866.h"
#include "graphics/blitter_state.h"
#include "graphics/fonts.h"
#include "test_support.h"

namespace orveld {
namespace {

constexpr int kScale = 2;  // each pixel as a 2 x 2 block, for easier reading
constexpr int kWidth = 640;
constexpr int kLine = 26;
constexpr uint16_t kBackground = 4 << 10 | 5 << 5 | 6;  // a dark panel, 5-5-5

/// A 5-5-5 frame that the fonts draw into, written out as a picture.
struct Sheet {
  int height;
  std::vector<uint16_t> pixels;

  explicit Sheet(int h) : height(h), pixels(static_cast<size_t>(kWidth * h), kBackground) {
    set_surface_pitch(kWidth);
    set_clip_rect(0, 0, kWidth - 1, h - 1);
  }

  bool write(const std::string& path_without_extension) const {
    const int w = kWidth * kScale, h = height * kScale;
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(w * h * 3));
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const uint16_t p = pixels[static_cast<size_t>((y / kScale) * kWidth + x / kScale)];
        bytes.insert(bytes.end(), {uint8_t((p >> 10 & 31) << 3), uint8_t((p >> 5 & 31) << 3),
                                   uint8_t((p & 31) << 3)});
      }
    }
#ifdef ORVELD_HAVE_PNG
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, (path_without_extension + ".png").c_str(), 0,
                                   bytes.data(), 0, nullptr) != 0;
#else
    FILE* f = std::fopen((path_without_extension + ".ppm").c_str(), "wb");
    if (f == nullptr) return false;
    std::fprintf(f, "P6\n%d %d\n255\n", w, h);
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
#endif
  }
};

class GlyphSheetTest : public test::GameTest {};

TEST_F(GlyphSheetTest, DumpsEveryGlyphOfEveryFont) {
  const Font* fonts[] = {&font_large, &font_large_alt, &font_small_highlight, &font_small};
  const auto sample = u8"Съешь же ещё этих мягких французских булок, да выпей чаю."_cp866;
  const auto sample_caps = u8"ЖИЛ-БЫЛ ВОЕВОДА: ЩИТ, ЮШКА, ЯЗЬ; Уров:12, Здор:100"_cp866;
  const int rows_per_font = 10 + 2;  // code rows 32-175 and 224-239, then the two samples
  Sheet sheet(4 * rows_per_font * kLine + kLine);
  int y = 4;
  int drawn = 0;
  for (const Font* font : fonts) {
    for (int first = 32; first < 240; first += 16) {
      if (first >= 176 && first < 224) continue;
      int x = 4;
      for (int code = first; code < first + 16; ++code) {
        const char text[2] = {static_cast<char>(code), 0};
        draw_text(sheet.pixels.data(), *font, {x, y}, text);
        x += measure_text(*font, text) + 2;
        drawn += find_glyph(*font, static_cast<uint8_t>(code)) != nullptr;
      }
      y += kLine;
    }
    for (const auto* text : {sample.data(), sample_caps.data()}) {
      draw_text(sheet.pixels.data(), *font, {4, y}, text);
      y += kLine;
    }
  }
  EXPECT_EQ(drawn, 4 * 158);
  EXPECT_TRUE(sheet.write("font_glyphs"));
}

}  // namespace
}  // namespace orveld

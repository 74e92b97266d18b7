// orveld-glyph-sheet OUT.png: draws every glyph of every font into a picture
// to look at, each pixel as a 2 x 2 block. Each font shows its codes in rows
// of sixteen, then two sample texts.

#include <cstdio>
#include <vector>

#include "common/cp866.h"
#include "graphics/blitter_state.h"
#include "graphics/fonts.h"
#include "platform/headless/png_file.h"

namespace {

using namespace orveld;

constexpr int kScale = 2;
constexpr int kWidth = 640;
constexpr int kLine = 26;
constexpr uint16_t kBackground = 4 << 10 | 5 << 5 | 6;  // a dark panel, 5-5-5

// Codes 32 to 175 and 224 to 239 in rows of sixteen: the codes that can have glyphs.
constexpr int kCodeRows = 10;
constexpr int kSampleRows = 2;

/// The sheet at its drawn size, kWidth pixels wide, 5-5-5.
std::vector<uint16_t> draw_sheet(int height) {
  reset_font_state();  // the fonts in their 5-5-5 colours
  std::vector<uint16_t> pixels(static_cast<size_t>(kWidth * height), kBackground);
  set_surface_pitch(kWidth);
  set_clip_rect(0, 0, kWidth - 1, height - 1);
  const Font* fonts[] = {&font_large, &font_large_alt, &font_small_highlight, &font_small};
  const auto sample = u8"Съешь же ещё этих мягких французских булок, да выпей чаю."_cp866;
  const auto sample_caps = u8"ЖИЛ-БЫЛ ВОЕВОДА: ЩИТ, ЮШКА, ЯЗЬ; Уров:12, Здор:100"_cp866;
  int y = 4;
  for (const Font* font : fonts) {
    for (int first = 32; first < 240; first += 16) {
      if (first >= 176 && first < 224) continue;
      int x = 4;
      for (int code = first; code < first + 16; ++code) {
        const char text[2] = {static_cast<char>(code), 0};
        draw_text(pixels.data(), *font, {x, y}, text);
        x += measure_text(*font, text) + 2;
      }
      y += kLine;
    }
    for (const auto* text : {sample.data(), sample_caps.data()}) {
      draw_text(pixels.data(), *font, {4, y}, text);
      y += kLine;
    }
  }
  return pixels;
}

/// Each pixel as a kScale x kScale block.
std::vector<uint16_t> enlarge(const std::vector<uint16_t>& pixels, int height) {
  std::vector<uint16_t> large(pixels.size() * kScale * kScale);
  for (int y = 0; y < height * kScale; ++y)
    for (int x = 0; x < kWidth * kScale; ++x)
      large[static_cast<size_t>(y * kWidth * kScale + x)] =
          pixels[static_cast<size_t>((y / kScale) * kWidth + x / kScale)];
  return large;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
    return 2;
  }
  const int height = 4 * (kCodeRows + kSampleRows) * kLine + kLine;
  const std::vector<uint16_t> sheet = enlarge(draw_sheet(height), height);
  if (!platform::write_png_file(argv[1], sheet.data(), kWidth * kScale, height * kScale, 5)) {
    std::fprintf(stderr, "cannot write %s (built without libpng?)\n", argv[1]);
    return 1;
  }
  return 0;
}

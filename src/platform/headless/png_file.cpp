/*
 * Converts a 16-bit 5-6-5 or 5-5-5 surface to 8-bit RGB and writes it as a PNG through libpng, one
 * row at a time through a single reused row buffer. When the build has no PNG library, the
 * function only returns false.
 */
#include "platform/headless/png_file.h"

#include <cstdio>
#include <vector>

#ifdef ORVELD_HAVE_PNG
#include <png.h>
#endif

namespace platform {

#ifdef ORVELD_HAVE_PNG

namespace {

// A 5- or 6-bit channel widened to 8 bits, the high bits repeated below.
uint8_t widen(uint32_t value, int bits) {
  // The top bits fill the low bits, so full scale maps to full scale: 5-bit 31 gives 248|7 = 255,
  // 6-bit 63 gives 252|3 = 255, and 0 stays 0.
  return static_cast<uint8_t>(bits == 5 ? (value << 3) | (value >> 2) : (value << 2) | (value >> 4));
}

}  // namespace

bool write_png_file(const std::string& path, const uint16_t* pixels, int32_t width,
                    int32_t height, int green_bits) {
  if (width <= 0 || height <= 0) return false;
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = info != nullptr;
  // Three bytes per pixel (red, green, blue), refilled for each row.
  std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
  // libpng reports its errors by a long jump back here.
  if (ok && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<uint32_t>(width), static_cast<uint32_t>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Red sits above green; with 5-bit green it starts at bit 10, with 6-bit green at bit 11.
    const int red_shift = green_bits == 5 ? 10 : 11;
    const uint32_t green_mask = (1u << green_bits) - 1;
    for (int32_t y = 0; y < height; ++y) {
      for (int32_t x = 0; x < width; ++x) {
        const uint32_t c = pixels[static_cast<size_t>(y) * width + x];
        row[3 * x] = widen((c >> red_shift) & 0x1F, 5);
        row[3 * x + 1] = widen((c >> 5) & green_mask, green_bits);
        row[3 * x + 2] = widen(c & 0x1F, 5);
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
  } else {
    ok = false;
  }
  // Reached both on success and after a failure, so libpng's structures are freed either way.
  png_destroy_write_struct(&png, info ? &info : nullptr);
  // The file is closed even after a failure, and a failed close also makes the result false.
  return std::fclose(file) == 0 && ok;
}

#else

bool write_png_file(const std::string&, const uint16_t*, int32_t, int32_t, int) { return false; }

#endif

}  // namespace platform

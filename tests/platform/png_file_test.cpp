// The PNG writer behind the runner's frame dumps: colours widened from 5-6-5
// and 5-5-5 come back from the file as written.

#include "platform/headless/png_file.h"

#include <png.h>

#include <vector>

#include "test_support.h"

namespace platform {
namespace {

// Reads the file back through libpng's simplified API as 8-bit RGB, three bytes per pixel; any
// failure returns an empty vector, which equals no expected list, and leaves width and height
// untouched.
std::vector<uint8_t> read_rgb(const std::string& path, uint32_t& width, uint32_t& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  // The format is set before PNG_IMAGE_SIZE because the buffer size depends on it.
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
  width = image.width;
  height = image.height;
  return pixels;
}

TEST(PngFile, WritesEachPixelWidenedToEightBits) {
  orveld::test::ScratchDir dir;
  const std::string path = (dir.path() / "frame.png").string();
  const uint16_t pixels_565[] = {0xF800, 0x07E0, 0x001F, 0xFFFF, 0x0000, 0x8410};
  ASSERT_TRUE(write_png_file(path, pixels_565, 3, 2));
  uint32_t w = 0, h = 0;
  // The grey 0x8410 sits at the middle of each field, yet reads back as 132, 130, 132 rather than
  // a plainly shifted 128, so widening also fills the low bits.
  EXPECT_EQ(read_rgb(path, w, h), (std::vector<uint8_t>{255, 0, 0, 0, 255, 0, 0, 0, 255,  //
                                                        255, 255, 255, 0, 0, 0, 132, 130, 132}));
  EXPECT_EQ(w, 3u);
  EXPECT_EQ(h, 2u);
  const uint16_t pixels_555[] = {0x7C00, 0x03E0};
  ASSERT_TRUE(write_png_file(path, pixels_555, 2, 1, 5));
  EXPECT_EQ(read_rgb(path, w, h), (std::vector<uint8_t>{255, 0, 0, 0, 255, 0}));
  EXPECT_FALSE(write_png_file((dir.path() / "no" / "dir.png").string(), pixels_565, 3, 2));
  EXPECT_FALSE(write_png_file(path, pixels_565, 0, 2));
}

}  // namespace
}  // namespace platform

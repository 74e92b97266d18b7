// Fuzzes the screen picture loaders: the in-game file's header, reference
// table and pictures, and the screen files' entries; every slot is then
// drawn, so that a picture let through unchecked would be caught.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/screen_pictures.h"
#include "fixtures/rle_sprite_writer.h"
#include "fixtures/screen_picture_writer.h"
#include "graphics/blitter_state.h"
#include "graphics/display_device.h"
#include "graphics/draw_queues.h"
#include "graphics/rle_blitters.h"
#include "patched_image.h"

namespace {

using namespace orveld;

// Builds the unpatched in-game file with one picture per slot. Its arguments cycle with periods 7
// and 5, and each slot's value is slot % 256 * 512, so slot 3 gets 1536 and slot 256 wraps back to
// 0.
std::vector<uint8_t> base_interface_file() {
  fixtures::InterfaceFileBuilder file;
  for (int32_t slot = 0; slot < kInterfaceImageCount; ++slot) {
    const int32_t offset =
        file.add_picture(fixtures::solid_rle8_picture(slot % 7 + 1, slot % 5 + 1, 1));
    file.set_slot(slot, offset, slot % 256 * 512);
  }
  return file.bytes();
}

// Fifteen 16-bit pictures, with the first argument running from 1 to 15, as the unpatched screen
// file.
std::vector<uint8_t> base_screen_file() {
  std::vector<std::vector<uint8_t>> pictures;
  for (int i = 0; i < 15; ++i) pictures.push_back(fixtures::solid_rle16_picture(i + 1, 3, 0x7FFF));
  return fixtures::write_screen_picture_file(pictures);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The base images and buffers are built once and reused by every input.
  static const std::vector<uint8_t> interface_file = base_interface_file();
  static const std::vector<uint8_t> screen_file = base_screen_file();
  static std::vector<uint8_t> block(kInterfacePictureBlockSize);
  static std::vector<uint16_t> frame(640 * 480);
  // The first byte picks the loader, so an empty input has nothing to run.
  if (size < 1) return 0;
  // These are set at each input before the load, so every input draws into the same 640 by 480
  // frame and block.
  interface_pictures = block.data();
  colour_depth = 16;
  screen_right = 639;
  screen_bottom = 479;
  clear_draw_queues();

  ByteReader in(data + 1, size - 1);
  // A first byte of 6 gives 2, the new-hero set. Only the screen set is applied with true. The
  // bytes after the first patch the chosen base.
  switch (data[0] % 4) {
    case 0: apply_interface_file(fuzz::patched_image(interface_file, in)); break;
    case 1: apply_screen_file(fuzz::patched_image(screen_file, in), IMAGE_SCREEN_SET, true); break;
    case 2: apply_screen_file(fuzz::patched_image(screen_file, in), IMAGE_NEW_HERO_SET, false); break;
    default: apply_screen_file(fuzz::patched_image(screen_file, in), IMAGE_SAVE_SCREEN_SET, false);
  }

  set_surface_pitch(640);
  set_clip_rect(0, 0, 639, 479);
  // Every slot is drawn whichever loader ran, so a picture that any loader left in a slot gets
  // blitted.
  for (int32_t slot = 0; slot < kInterfaceImageCount; ++slot) {
    const InterfaceImage image = interface_image(slot);
    if (image.palette == DRAW_RLE16)
      draw_rle16_sprite(frame.data(), RleSprite(image.sprite), {slot % 600, slot % 400});
    else
      draw_rle8_sprite(frame.data(), RleSprite(image.sprite), image.palette, {slot % 600, 3});
  }
  return 0;
}

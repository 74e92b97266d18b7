// The screen picture files: which slots each fills, the menu background,
// the strip metrics, the file names per width and the refusals.

#include "data/screen_pictures.h"

#include <cstring>
#include <string>
#include <vector>

#include "common/rle_sprite.h"
#include "data/picture_entries.h"
#include "fixtures/rle_sprite_writer.h"
#include "fixtures/screen_picture_writer.h"
#include "graphics/display_device.h"
#include "graphics/draw_queues.h"
#include "graphics/palette_bank.h"
#include "interface/panel_buttons.h"
#include "services/shutdown_request.h"
#include "test_support.h"

namespace orveld {
namespace {

using fixtures::solid_rle16_picture;
using fixtures::solid_rle8_picture;

class ScreenPictures : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_EQ(set_display_mode(DISPLAY_MODE_640X480), 1);
    interface_pictures = block_.data();
  }
  /// An in-game file whose slot n holds a picture n + 1 pixels wide, drawn
  /// with palette n % 256, except the strip's slot and arrow pictures.
  void write_interface_file(int32_t width, int32_t slot_width = 40, int32_t arrow_width = 20,
                            int32_t arrow_height = 30) {
    fixtures::InterfaceFileBuilder file;
    for (int32_t slot = 0; slot < kInterfaceImageCount; ++slot) {
      const int32_t w = slot == IMAGE_STRIP_SLOT    ? slot_width
                        : slot == IMAGE_STRIP_ARROW ? arrow_width
                                                    : slot % 50 + 1;
      const int32_t h = slot == IMAGE_STRIP_ARROW ? arrow_height : 2;
      file.set_slot(slot, file.add_picture(solid_rle8_picture(w, h, 1)), slot % 256 * 512);
    }
    dir.write(fixtures::screen_picture_file_name("INTR", width), file.bytes());
  }
  /// A screen file of count pictures, picture i i + 1 pixels wide.
  void write_screen_file(const std::string& prefix, int count, uint16_t colour = 0x001F) {
    std::vector<std::vector<uint8_t>> pictures;
    for (int i = 0; i < count; ++i) pictures.push_back(solid_rle16_picture(i + 1, 1, colour));
    dir.write(fixtures::screen_picture_file_name(prefix, screen_width),
              fixtures::write_screen_picture_file(pictures));
  }
  static int32_t width_of(int32_t slot) { return RleSprite(interface_image(slot).sprite).width(); }

  std::vector<uint8_t> block_ = std::vector<uint8_t>(kInterfacePictureBlockSize);
};

TEST_F(ScreenPictures, TheInGameFileFillsEverySlotWithItsPictureAndPalette) {
  write_interface_file(640);
  queue_sprite_command(nullptr, DRAW_RLE16, {0, 0}, {0, 0, 0, 0});  // dropped by the load
  redraw_flags = 0;
  ASSERT_EQ(load_interface_images(), 1);
  EXPECT_EQ(draw_queue_a_count, 0);
  EXPECT_EQ(redraw_flags, REDRAW_PANEL_BUTTONS);
  for (int32_t slot : {0, 3, 49, 50, 497, 511}) {
    EXPECT_EQ(width_of(slot), slot % 50 + 1) << slot;
    EXPECT_EQ(interface_image(slot).palette, palette_at_offset(slot % 256 * 512)) << slot;
  }
  // The strip: a 40-pixel slot picture, 20-pixel arrows and the play area
  // from 112 to 639 give 12 slots of 39 pixels, the first at x 141.
  EXPECT_EQ(strip_slot_width, 39);
  EXPECT_EQ(strip_arrow_width, 20);
  EXPECT_EQ(strip_arrow_height, 30);
  EXPECT_EQ(strip_first_slot_x, 141);
  EXPECT_EQ(strip_top, 444 - 30 + 1);
}

TEST_F(ScreenPictures, AStripSlotPictureNarrowerThanTwoPixelsDividesByOne) {
  for (int32_t width : {0, 1}) {
    write_interface_file(640, width);
    ASSERT_EQ(load_interface_images(), 1);
    EXPECT_EQ(strip_slot_width, 1) << width;
    EXPECT_EQ(strip_first_slot_x, 112 - 1 + 20);  // the slots fill the room exactly
  }
}

TEST_F(ScreenPictures, ASlotWithABadOffsetPaletteOrPictureHoldsTheEmptyPicture) {
  fixtures::InterfaceFileBuilder file;
  const int32_t good = file.add_picture(solid_rle8_picture(4, 4, 1));
  const int32_t bad = file.add_picture(std::vector<uint8_t>{9, 0, 9, 0, 200, 0});
  file.set_slot(1, good, 512);
  file.set_slot(2, 999999, 512);  // past the data
  file.set_slot(3, good, 100);    // not a palette of the bank
  file.set_slot(4, bad, 0);       // a malformed picture
  file.set_slot(5, -8, 0);
  dir.write("INTR640R.RES", file.bytes());
  ASSERT_EQ(load_interface_images(), 1);
  EXPECT_EQ(width_of(1), 4);
  for (int32_t slot : {2, 3, 4, 5}) {
    EXPECT_EQ(width_of(slot), 0) << slot;
    EXPECT_EQ(RleSprite(interface_image(slot).sprite).height(), 0) << slot;
  }
}

TEST_F(ScreenPictures, BlankingAMalformedSlotInsideAnAcceptedPictureEmptiesThatSlotToo) {
  // Slot 3 holds another picture, or shares the good one with slot 1 and
  // must then be checked again after the blanking between them.
  for (bool shared : {false, true}) {
    fixtures::InterfaceFileBuilder file;
    const int32_t good = file.add_picture(solid_rle8_picture(4, 1, 1));
    const int32_t other = file.add_picture(solid_rle8_picture(3, 1, 1));
    for (int32_t slot = 0; slot < kInterfaceImageCount; ++slot) file.set_slot(slot, other, 512);
    file.set_slot(1, good, 512);
    // Starts at the good picture's row lengths, reads as 260 rows that the
    // data cannot hold, and its blanking zeroes the good picture's only row.
    file.set_slot(2, good + 4, 512);
    if (shared) file.set_slot(3, good, 512);
    dir.write("INTR640R.RES", file.bytes());
    ASSERT_EQ(load_interface_images(), 1);
    EXPECT_EQ(width_of(1), 0) << shared;
    EXPECT_EQ(width_of(2), 0) << shared;
    EXPECT_EQ(interface_slot_kinds[2], InterfaceSlotKind::none) << shared;
    EXPECT_EQ(width_of(4), 3) << shared;
    if (!shared) {
      EXPECT_EQ(interface_slot_kinds[1], InterfaceSlotKind::none);
      EXPECT_EQ(width_of(3), 3);
      continue;
    }
    // Slot 3 finds the row gone and blanks the header; on the next pass
    // slot 1 reads that empty header as a picture of no rows.
    EXPECT_EQ(interface_slot_kinds[1], InterfaceSlotKind::paletted);
    EXPECT_EQ(interface_slot_kinds[3], InterfaceSlotKind::none);
  }
}

TEST_F(ScreenPictures, TheMenuFileQueuesItsBackgroundAndFillsTheLastFourteenSlots) {
  write_interface_file(640);
  ASSERT_EQ(load_interface_images(), 1);
  write_screen_file("MENU", 15, 0x7FFF);
  ASSERT_EQ(load_menu_images(), 1);
  ASSERT_EQ(draw_queue_a_count, 1);
  const DrawCommand& background = draw_queue_a[0];
  EXPECT_EQ(background.image, interface_pictures);
  EXPECT_EQ(background.palette, DRAW_RLE16);
  EXPECT_EQ((std::vector<int32_t>{background.x, background.y, background.clip_left,
                                  background.clip_top, background.clip_right, background.clip_bottom}),
            (std::vector<int32_t>{0, 0, 0, 0, 639, 479}));
  for (int32_t slot = IMAGE_SCREEN_SET; slot < kInterfaceImageCount; ++slot) {
    EXPECT_EQ(width_of(slot), slot - IMAGE_SCREEN_SET + 2) << slot;  // the second picture onward
    EXPECT_EQ(interface_image(slot).palette, DRAW_RLE16);
  }
  // Converted to the screen's 5-6-5 format: the first pixel of slot 498.
  const uint8_t* picture = interface_image(IMAGE_SCREEN_SET).sprite;
  EXPECT_EQ(load_u16(picture + 4 + 2 + 1), 0xFFDF);
  // The slots before keep their references.
  EXPECT_EQ(interface_images[497].palette, 497 % 256 * 512);
}

TEST_F(ScreenPictures, TheSaveFileChangesOnlyItsTwoSlotsAndHeroCreationItsThirteen) {
  write_screen_file("MENU", 15);
  ASSERT_EQ(load_menu_images(), 1);
  const auto before = interface_images;
  write_screen_file("SAVE", 2);
  ASSERT_EQ(load_save_screen_images(), 1);
  EXPECT_EQ(draw_queue_a_count, 0);  // the menu background was dropped
  for (int32_t slot = 0; slot < IMAGE_SAVE_SCREEN_SET; ++slot)
    EXPECT_EQ(interface_images[slot].offset, before[slot].offset) << slot;
  EXPECT_EQ(width_of(510), 1);
  EXPECT_EQ(width_of(511), 2);
  // The pictures behind the kept references are gone: they are not drawn.
  EXPECT_EQ(width_of(509), 0);
  EXPECT_EQ(interface_image(509).sprite, kEmptyRleSpriteBytes);
  write_screen_file("NEWH", 13);
  ASSERT_EQ(load_hero_creation_images(), 1);
  EXPECT_EQ(interface_images[498].offset, before[498].offset);
  EXPECT_EQ(width_of(499), 1);
  EXPECT_EQ(width_of(511), 13);
}

TEST_F(ScreenPictures, EachWidthReadsItsOwnFilesAndAMissingOneEndsTheGame) {
  ASSERT_EQ(set_display_mode(DISPLAY_MODE_800X600), 1);
  write_interface_file(800);
  EXPECT_EQ(load_interface_images(), 1);
  const char* prefixes[] = {"MENU", "NEWH", "SAVE"};
  int32_t (*loaders[])() = {load_menu_images, load_hero_creation_images, load_save_screen_images};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(prefixes[i]);
    reset_shutdown_request();
    queue_text_command("x", nullptr, {0, 0}, {0, 0, 0, 0});
    EXPECT_EQ(loaders[i](), 0);
    EXPECT_EQ(fatal_message, std::string(prefixes[i]) + "800R.RES not found");
    EXPECT_EQ(fatal_code, 16);
    EXPECT_EQ(draw_queue_c_count, 0);
    write_screen_file(prefixes[i], 15);
    EXPECT_EQ(loaders[i](), 1);
  }
}

TEST_F(ScreenPictures, AFileCutShortLoadsAndThePictureItCutIsBlanked) {
  // Each file loses the second row of its last picture: the row reads as
  // zero, which no picture may hold.
  const std::vector<uint8_t> picture16 = solid_rle16_picture(2, 2, 1);
  const size_t row16 = (picture16.size() - 4) / 2;
  std::vector<uint8_t> save =
      fixtures::write_screen_picture_file(std::vector<std::vector<uint8_t>>(2, picture16));
  save.resize(save.size() - row16);
  dir.write("SAVE640R.RES", save);
  ASSERT_EQ(load_save_screen_images(), 1);
  EXPECT_EQ(width_of(510), 2);
  EXPECT_EQ(width_of(511), 0);

  const std::vector<uint8_t> picture8 = solid_rle8_picture(4, 2, 1);
  const size_t row8 = (picture8.size() - 4) / 2;
  fixtures::InterfaceFileBuilder file;
  file.set_slot(1, file.add_picture(picture8), 512);
  file.set_slot(2, file.add_picture(picture8), 512);
  std::vector<uint8_t> intr = file.bytes();
  intr.resize(intr.size() - row8);
  dir.write("INTR640R.RES", intr);
  ASSERT_EQ(load_interface_images(), 1);
  EXPECT_EQ(width_of(1), 4);
  EXPECT_EQ(width_of(2), 0);
  EXPECT_EQ(quit_requested, 0);
}

TEST_F(ScreenPictures, ASizeLargerThanTheWholeFileIsRefusedLikeAMissingFile) {
  std::vector<uint8_t> save = fixtures::write_screen_picture_file(
      std::vector<std::vector<uint8_t>>(2, solid_rle16_picture(2, 2, 1)));
  // The second entry's size field, behind the first entry.
  const size_t second_size_at = kPictureEntryHeaderSize + solid_rle16_picture(2, 2, 1).size() + 4;
  const auto too_large = static_cast<int32_t>(save.size() + 1);
  std::memcpy(save.data() + second_size_at, &too_large, 4);
  dir.write("SAVE640R.RES", save);
  EXPECT_EQ(load_save_screen_images(), 0);
  EXPECT_STREQ(fatal_message, "SAVE640R.RES not found");

  fixtures::InterfaceFileBuilder file;
  file.add_picture(std::vector<uint8_t>(16));
  std::vector<uint8_t> intr = file.bytes();
  const auto data_too_large = static_cast<int32_t>(intr.size() + 1);
  std::memcpy(intr.data() + 4, &data_too_large, 4);  // the header's data size
  dir.write("INTR640R.RES", intr);
  reset_shutdown_request();
  EXPECT_EQ(load_interface_images(), 0);
  EXPECT_STREQ(fatal_message, "INTR640R.RES not found");
}

}  // namespace
}  // namespace orveld

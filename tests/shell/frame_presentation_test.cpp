// The draw queues and the presentation of a frame on the headless display.

#include "shell/frame_presentation.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "data/map_loading.h"
#include "data/resource_files.h"
#include "fixtures/minimal_data_set.h"
#include "fixtures/rle_sprite_writer.h"
#include "fixtures/screen_picture_writer.h"
#include "fixtures/world_builders.h"
#include "graphics/blitter_state.h"
#include "graphics/cursor_shapes.h"
#include "graphics/display_device.h"
#include "graphics/draw_queues.h"
#include "graphics/fonts.h"
#include "graphics/interface_images.h"
#include "graphics/palette_bank.h"
#include "interface/panel_buttons.h"
#include "interface/panels.h"
#include "interface/trade_screen.h"
#include "platform/call_log.h"
#include "services/data_directories.h"
#include "services/input_capture.h"
#include "services/shutdown_request.h"
#include "services/video_clips.h"
#include "shell/screen_states.h"
#include "world/selection.h"
#include "world/world_tables.h"
#include "test_support.h"

namespace orveld {
namespace {

// This is the cursor picture's solid colour, which the screen checks look for wherever the cursor
// should be.
constexpr uint16_t kCursorColour = 0xF800;

// Every test starts at 640 x 480 in the main menu, where no world is drawn, so only queued
// commands and the cursor reach the screen.
class FramePresentation : public test::GameTest {
 protected:
  platform::CallLogRecording call_log_on;  // these tests read the call log
  void SetUp() override {
    GameTest::SetUp();
    // The 640 x 480 mode matches the fixed sizes the pixel loops and the expected copy rectangles
    // assume.
    ASSERT_EQ(set_display_mode(DISPLAY_MODE_640X480), 1);
    screen_state = SCREEN_MAIN_MENU;
    cursor_sprites[CURSOR_NORMAL] = cursor_.data();
    // This drops the mode change's own entries, so each test reads only what its frame logged.
    platform::clear_call_log();
  }
  const platform::HeadlessSurface& screen() { return backend.headless_display().primary(); }
  /// Entries of the call log that start with the prefix.
  static std::vector<std::string> logged(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& e : platform::call_log())
      if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
  }
  /// Fills the frame surface and the screen with the same pattern.
  void fill_both_surfaces() {
    platform::DisplayDevice& d = backend.display();
    platform::LockedSurface locked;
    ASSERT_EQ(d.lock_back_surface(locked), platform::SurfaceResult::ok);
    // The value i * 7 + 1 differs between neighbouring pixels and is never 0 for i below 640 *
    // 480, so a restored black or a stray copy shows up as a mismatch.
    for (int32_t i = 0; i < 640 * 480; ++i) locked.pixels[i] = static_cast<uint16_t>(i * 7 + 1);
    d.unlock_back_surface();
    // Copying the filled frame to the screen makes both surfaces equal, so any later difference
    // comes from the frame under test.
    d.copy_to_screen(0, 0, 640, 480);
    // The fill's own lock and copy are cleared from the log so they are not counted as the
    // frame's.
    platform::clear_call_log();
  }

  std::vector<uint8_t> cursor_ = fixtures::solid_rle16_picture(32, 32, kCursorColour);
  std::vector<uint8_t> red_ = fixtures::solid_rle16_picture(10, 10, 0x7C00);
};

/// A 640 x 480 frame of zeros with the text drawn into it inside the clip.
std::vector<uint16_t> drawn_text(const Font& font, int32_t x, int32_t y, const char* text,
                                 ClipRect clip) {
  // This is a reference rendering; it sets the shared surface pitch and clip rectangle, so any
  // drawing after it uses a 640-pixel pitch and this clip.
  std::vector<uint16_t> frame(640 * 480, 0);
  set_surface_pitch(640);
  set_clip_rect(clip.left, clip.top, clip.right, clip.bottom);
  draw_text(frame.data(), font, {x, y}, text);
  return frame;
}

bool inside(int32_t x, int32_t y, int32_t left, int32_t top) {
  // The test is half-open on the 32-pixel cursor square: left and top are inside, left + 32 and
  // top + 32 are not.
  return x >= left && x < left + 32 && y >= top && y < top + 32;
}

TEST_F(FramePresentation, AnEmptyFrameChangesTheScreenOnlyInTheOldAndNewCursorRectangles) {
  fill_both_surfaces();
  cursor_drawn_x = 100;
  cursor_drawn_y = 100;  // its background is black after the mode change
  mouse_x = 300;
  mouse_y = 200;
  present_frame();
  // The copy covers both cursor squares: from the old corner (100,100) to the new one plus 32,
  // that is (332,232).
  EXPECT_EQ(logged("display.copy"), (std::vector<std::string>{"display.copy 100,100,332,232"}));
  int wrong = 0;
  for (int32_t y = 0; y < 480; ++y)
    for (int32_t x = 0; x < 640; ++x) {
      const uint16_t pattern = static_cast<uint16_t>((y * 640 + x) * 7 + 1);
      // The new cursor square shows the cursor, the old one shows the black saved under it before
      // the fill, and every other pixel keeps the pattern.
      const uint16_t want = inside(x, y, 300, 200) ? kCursorColour
                            : inside(x, y, 100, 100) ? 0
                                                     : pattern;
      wrong += screen().at(x, y) != want;
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(cursor_drawn_x, 300);
  // The saved background starts with the frame's pattern pixel at the new cursor corner (300,200).
  EXPECT_EQ(cursor_save_under[0], static_cast<uint16_t>((200 * 640 + 300) * 7 + 1));
}

TEST_F(FramePresentation, TheFirstFrameAfterTheStartUpLoadRestoresAndCopiesOnlyTheCentre) {
  fixtures::write_minimal_data_set(dir.path());
  std::strcpy(disc_data_dir, "ORVELD\\");
  fill_both_surfaces();
  ASSERT_EQ(load_startup_data(), 1);
  // The start-up load puts both the cursor and its drawn position at the centre of 640 x 480.
  EXPECT_EQ((std::vector<int32_t>{cursor_drawn_x, cursor_drawn_y, mouse_x, mouse_y}),
            (std::vector<int32_t>{320, 240, 320, 240}));
  platform::clear_call_log();
  present_frame();
  // Because the cursor did not move, only its 32-pixel square at the centre is copied.
  EXPECT_EQ(logged("display.copy"), (std::vector<std::string>{"display.copy 320,240,352,272"}));
  int wrong = 0;
  for (int32_t y = 0; y < 480; ++y)
    for (int32_t x = 0; x < 640; ++x)
      if (!inside(x, y, 320, 240))
        wrong += screen().at(x, y) != static_cast<uint16_t>((y * 640 + x) * 7 + 1);
  EXPECT_EQ(wrong, 0);
}

TEST_F(FramePresentation, QueuesDrawInTheOrderSpritesImagesTextsAndEmpty) {
  // The image is queued first but drawn after the sprite, over it.
  std::vector<uint16_t> green(10 * 10, 0x03E0);
  green[0] = 0;  // colour 0 of a raw image is transparent
  queue_image_command(green.data(), DRAW_RAW_KEYED, {50, 60}, {50, 60, 59, 69});
  queue_sprite_command(red_.data(), DRAW_RLE16, {50, 60}, {0, 0, 639, 479});
  queue_text_command("text", &font_small, {55, 65}, {0, 0, 639, 479});
  mouse_x = mouse_y = 300;  // the cursor away from the pictures
  present_frame();
  // Pixel (51,60) belongs to the image, drawn over the sprite because the image queue is drawn
  // after the sprite queue.
  EXPECT_EQ(screen().at(51, 60), 0x03E0);
  EXPECT_EQ(screen().at(50, 60), 0x7C00);  // the sprite under the transparent pixel
  // The text lies over both: its first "t" crosses the image's lower right corner.
  const std::vector<uint16_t> text = drawn_text(font_small, 55, 65, "text", {0, 0, 639, 479});
  int32_t text_pixels = 0;
  // The scan covers 16 rows from the text's top and the measured text width, comparing only the
  // pixels the reference drew.
  for (int32_t y = 65; y < 81; ++y)
    for (int32_t x = 55; x < 55 + measure_text(font_small, "text"); ++x) {
      if (text[y * 640 + x] == 0) continue;
      EXPECT_EQ(screen().at(x, y), text[y * 640 + x]) << x << "," << y;
      ++text_pixels;
    }
  EXPECT_GT(text_pixels, 20);
  EXPECT_NE(text[68 * 640 + 56], 0) << "the stem of the \"t\" inside the image's rectangle";
  // Presenting the frame empties all three queues.
  EXPECT_EQ(draw_queue_a_count + draw_queue_b_count + draw_queue_c_count, 0);
  // A command's clip rectangle marks its whole area, limited to the screen.
  EXPECT_EQ(logged("display.copy"), (std::vector<std::string>{"display.copy 0,0,640,480"}));
}

TEST_F(FramePresentation, An8BitSpriteDrawsThroughItsPaletteInsideItsClip) {
  const std::vector<uint8_t> sprite = fixtures::solid_rle8_picture(10, 10, 5);
  std::vector<uint16_t> palette(256, 0);
  palette[5] = 0x1234;
  // Only palette entry 5 is non-zero, and the clip ends at column 104, so column 105 of the
  // 10-pixel sprite stays black.
  queue_sprite_command(sprite.data(), palette.data(), {100, 100}, {100, 100, 104, 109});
  present_frame();
  EXPECT_EQ(screen().at(104, 100), 0x1234);
  EXPECT_EQ(screen().at(105, 100), 0);
  // The inclusive clip (100..104, 100..109) becomes the exclusive bounds 105 and 110, joined with
  // the cursor square at the origin.
  EXPECT_EQ(logged("display.copy"), (std::vector<std::string>{"display.copy 0,0,105,110"}));
}

TEST_F(FramePresentation, ATextIsDrawnAsItWasWhenQueuedAndCutAt255Characters) {
  char buffer[16] = "before";
  queue_text_command(buffer, &font_small, {0, 0}, {0, 0, 10, 10});
  // The queue stored its own copy, so changing the caller's buffer after queuing leaves "before"
  // as the text that is drawn.
  std::strcpy(buffer, "after");
  const std::string long_text(300, 'x');
  queue_text_command(long_text.c_str(), &font_small, {0, 0}, {0, 0, 10, 10});
  // 300 characters are cut to 255 in the stored copy.
  EXPECT_EQ(std::string(draw_texts[1].data()), std::string(255, 'x'));
  mouse_x = mouse_y = 300;  // the cursor away from the texts
  present_frame();
  std::vector<uint16_t> expected = drawn_text(font_small, 0, 0, "before", {0, 0, 10, 10});
  const std::vector<uint16_t> xs = drawn_text(font_small, 0, 0, draw_texts[1].data(), {0, 0, 10, 10});
  for (size_t i = 0; i < xs.size(); ++i)
    if (xs[i] != 0) expected[i] = xs[i];
  for (int32_t y = 0; y <= 10; ++y)
    for (int32_t x = 0; x <= 10; ++x) EXPECT_EQ(screen().at(x, y), expected[y * 640 + x]) << x << "," << y;
}

TEST_F(FramePresentation, AQueueKeepsItsFirstHundredCommands) {
  for (int i = 0; i < 105; ++i) {
    // Each pass queues one sprite and one text, 105 of each; from the 101st on, each is dropped.
    queue_sprite_command(red_.data(), DRAW_RLE16, {i, 0}, {i, 0, i, 0});
    queue_text_command("t", &font_small, {i, 0}, {0, 0, 0, 0});
  }
  EXPECT_EQ(draw_queue_a_count, 100);
  EXPECT_EQ(draw_queue_c_count, 100);
  EXPECT_EQ(draw_queue_a[99].x, 99);
  present_frame();
  EXPECT_EQ(screen().at(99, 0), 0x7C00);
  // The sprite queued at x = 100 was the 101st and was never drawn.
  EXPECT_EQ(screen().at(100, 0), 0);
}

// The sheet queued 70 sprites and 70 texts, then 40 of each came from the
// rest of the screen: while the sheet is open the queue keeps its first 100
// commands; once it has closed, its commands make room for the later ones,
// and the frame draws only what is not the closed sheet's.
TEST_F(FramePresentation, ThePicturesOfAClosedPanelAreLeftOutAndMakeRoomInAFullQueue) {
  // The same queuing is done with the sheet left open and again with it closed before the later 40
  // commands.
  for (const bool closes : {false, true}) {
    SCOPED_TRACE(closes ? "the sheet closed" : "the sheet open");
    fill_both_surfaces();
    mouse_x = mouse_y = 300;  // the cursor away from the pictures
    clear_draw_queues();
    open_panel = PANEL_CHARACTER;
    {
      // Commands queued while this object lives are counted as the character sheet's; the block
      // ends its life before the later commands.
      const PanelPainting sheet(PANEL_CHARACTER);
      for (int32_t i = 0; i < 70; ++i) {
        queue_sprite_command(red_.data(), DRAW_RLE16, {i, 0}, {i, 0, i, 0});
        queue_text_command("sheet", &font_small, {0, 0}, {0, 0, 0, 0});
      }
    }
    if (closes) open_panel = PANEL_NONE;
    for (int32_t i = 0; i < 40; ++i) {
      queue_sprite_command(red_.data(), DRAW_RLE16, {200 + i, 0}, {200 + i, 0, 200 + i, 0});
      queue_text_command(("strip " + std::to_string(i)).c_str(), &font_small, {0, 0}, {0, 0, 0, 0});
    }
    // Open: 70 sheet commands plus the first 30 later ones fill the 100 slots. Closed: none of the
    // sheet's 70 remain, so all 40 later ones fit.
    const int32_t kept = closes ? 40 : 100;
    ASSERT_EQ(draw_queue_a_count, kept);
    ASSERT_EQ(draw_queue_c_count, kept);
    for (int32_t i = 0; i < kept; ++i) {
      const bool sheets = i < kept - 30 && !closes;
      // Open, entry 75 is strip 5 (75 - 70); closed, entry i is strip i.
      const std::string text = sheets ? "sheet" : "strip " + std::to_string(closes ? i : i - 70);
      // Each text record's image points at its stored copy in draw_texts.
      EXPECT_EQ(static_cast<const char*>(draw_queue_c[i].image), std::string_view(draw_texts[i].data()));
      EXPECT_EQ(draw_texts[i].data(), text) << i;
    }
    present_frame();
    // Sprites at x 0..69 are the sheet's, drawn only while it is open.
    EXPECT_EQ(screen().at(0, 0) == 0x7C00, !closes);
    EXPECT_EQ(screen().at(69, 0) == 0x7C00, !closes);
    EXPECT_EQ(screen().at(200, 0), 0x7C00);
    EXPECT_EQ(screen().at(229, 0), 0x7C00);
    // Strip 39 sits at x 239 and is the 110th command, kept only when the closed sheet made room.
    EXPECT_EQ(screen().at(239, 0) == 0x7C00, closes);
  }
}

TEST_F(FramePresentation, EachQueueStoresThePositionAndClipInItsRecordFields) {
  const Point at{-7, 12};
  const ClipRect clip{1, 2, 300, 400};
  queue_sprite_command(red_.data(), DRAW_RLE16, at, clip);
  queue_image_command(red_.data(), DRAW_RAW_KEYED, at, clip);
  queue_text_command("t", &font_small, at, clip);
  const DrawCommand* records[] = {&draw_queue_a[0], &draw_queue_b[0], &draw_queue_c[0]};
  for (const DrawCommand* c : records) {
    // All three queues use one record layout: position and clip are in the same fields whatever
    // the command's kind.
    EXPECT_EQ((std::vector<int32_t>{c->x, c->clip_left, c->clip_right, c->y, c->clip_top,
                                    c->clip_bottom}),
              (std::vector<int32_t>{-7, 1, 300, 12, 2, 400}));
  }
}

TEST_F(FramePresentation, ALostSurfaceIsRestoredAndTheFrameDroppedWithItsCommands) {
  queue_sprite_command(red_.data(), DRAW_RLE16, {100, 100}, {0, 0, 639, 479});
  backend.failures().fail("display.lock");
  present_frame();
  // A lost surface is restored and nothing is drawn or copied for that frame.
  EXPECT_EQ(platform::call_log(), (std::vector<std::string>{"display.lock", "display.restore"}));
  // The queued sprite survives the dropped frame.
  EXPECT_EQ(draw_queue_a_count, 1);  // drawn by the next frame
  present_frame();
  EXPECT_EQ(draw_queue_a_count, 0);
  // The next frame draws the 10 x 10 sprite from (100,100), which covers (105,105).
  EXPECT_EQ(screen().at(105, 105), 0x7C00);
}

TEST_F(FramePresentation, ABusySurfaceIsTriedAgainButNotForever) {
  backend.failures().fail("display.lock_busy", 3);
  present_frame();
  // Three busy answers mean four lock calls, the last of which succeeds, and one copy.
  EXPECT_EQ(logged("display.lock").size(), 4u);
  EXPECT_EQ(logged("display.copy").size(), 1u);
  platform::clear_call_log();
  queue_sprite_command(red_.data(), DRAW_RLE16, {0, 0}, {0, 0, 639, 479});
  backend.failures().fail("display.lock_busy", kLockTries);
  present_frame();
  // kLockTries busy answers use up every try, so no copy is made and the command waits for a later
  // frame.
  EXPECT_EQ(logged("display.lock").size(), static_cast<size_t>(kLockTries));
  EXPECT_TRUE(logged("display.copy").empty());
  EXPECT_EQ(draw_queue_a_count, 1);
  backend.failures().fail("display.lock_error");
  present_frame();  // any other failure drops the frame too
  EXPECT_TRUE(logged("display.copy").empty());
  // After a failed lock the surface is not left locked.
  EXPECT_FALSE(backend.headless_display().locked());
}

TEST_F(FramePresentation, ACopyToALostScreenIsRestoredAndMadeOnceMore) {
  backend.failures().fail("display.copy", 2);
  present_frame();
  // The copy of the cursor square at the origin fails, the surface is restored, and the copy is
  // made once more; the log shows no third attempt, even though the second copy also fails.
  EXPECT_EQ(platform::call_log(),
            (std::vector<std::string>{"display.lock", "display.unlock", "display.copy 0,0,32,32",
                                      "display.restore", "display.copy 0,0,32,32"}));
}

TEST_F(FramePresentation, AClipPastTheScreenDrawsOnlyOnTheScreen) {
  // The sprite's clip runs past the right and bottom edges; drawing stops at the screen, so only
  // its 5 x 5 corner from (635,475) shows.
  queue_sprite_command(red_.data(), DRAW_RLE16, {635, 475}, {600, 460, 700, 500});
  std::vector<uint16_t> raw(30 * 30, 0x001F);
  // The raw image starts 10 pixels off the screen on both axes, so its visible part ends at
  // (19,19).
  queue_image_command(raw.data(), DRAW_RAW_KEYED, {-10, -10}, {-10, -10, 19, 19});
  mouse_x = mouse_y = 300;  // the cursor elsewhere
  present_frame();
  EXPECT_EQ(screen().at(639, 479), 0x7C00);
  EXPECT_EQ(screen().at(634, 479), 0);
  EXPECT_EQ(screen().at(19, 19), 0x001F);
  EXPECT_EQ(screen().at(20, 19), 0);
  // Joined, the clipped rectangles span the whole screen and are limited to 640 x 480.
  EXPECT_EQ(logged("display.copy"), (std::vector<std::string>{"display.copy 0,0,640,480"}));
}

TEST_F(FramePresentation, TheCopiedRectangleStaysOnTheScreenOnEverySide) {
  cursor_drawn_x = -40;  // as if left over from elsewhere
  cursor_drawn_y = -40;
  // The new cursor square would reach (671,511) and the old one starts at (-40,-40); both are
  // limited to the screen.
  mouse_x = 639;
  mouse_y = 479;
  present_frame();
  EXPECT_EQ(logged("display.copy"), (std::vector<std::string>{"display.copy 0,0,640,480"}));
}

TEST_F(FramePresentation, NothingIsDrawnDuringAShutdownOrAClip) {
  queue_sprite_command(red_.data(), DRAW_RLE16, {0, 0}, {0, 0, 639, 479});
  quit_requested = 1;
  present_frame();
  quit_requested = 0;
  video_playing = 1;
  present_frame();
  // Neither frame touches the display, and the command stays queued.
  EXPECT_TRUE(platform::call_log().empty());
  EXPECT_EQ(draw_queue_a_count, 1);
}

TEST_F(FramePresentation, InGameTheWorldIsDrawnUnlessAPanelHidesIt) {
  screen_state = SCREEN_GAME;
  struct Case {
    int32_t panel, hides;
    bool world;
    std::vector<std::string> want;
    // In the third case the journal covers the world, and the world is not drawn.
    bool journal;  // the journal was drawn again: it counted its entries afresh
  };
  const Case cases[] = {
      {PANEL_NONE, 1, true, {}, false},
      {PANEL_JOURNAL, 0, true, {}, true},
      {PANEL_JOURNAL, 1, false, {}, false},
  };
  for (const Case& c : cases) {
    open_panel = c.panel;
    panel_hides_world = c.hides;
    mouse_x = mouse_y = cursor_drawn_x = cursor_drawn_y = 0;
    platform::clear_call_log();
    // -1 marks whether the frame counted the journal's entries again.
    journal_entry_count = -1;
    present_frame();
    EXPECT_EQ(journal_entry_count, c.journal ? 0 : -1) << c.panel << "," << c.hides;
    std::vector<std::string> drawn;
    for (const auto& e : platform::call_log())
      if (e.rfind("display.", 0) != 0) drawn.push_back(e);
    EXPECT_EQ(drawn, c.want) << c.panel << "," << c.hides;
    // The world view marks the play area as changed.
    const std::string copied = c.world ? "display.copy 0,0,640,445" : "display.copy 0,0,32,32";
    EXPECT_EQ(logged("display.copy"), std::vector<std::string>{copied});
  }
}

// Over the live world the trade screen lays its frame again every frame.
TEST_F(FramePresentation, TheTradeScreenIsDrawnOverTheLiveWorld) {
  screen_state = SCREEN_GAME;
  open_panel = PANEL_TRADE;
  panel_hides_world = 0;
  fixtures::WorldPictures pictures;
  fixtures::give_interface_picture(pictures, IMAGE_TRADE_FRAME, fixtures::solid_rle8_picture(528, 445, 1));
  palette_bank[1] = 0x0200;
  // The frame is drawn in both frames, and the back surface shows palette entry 1's colour inside
  // it.
  for (int32_t frame = 0; frame < 2; ++frame) {
    present_frame();
    EXPECT_EQ(backend.headless_display().back().at(300, 200), 0x0200) << frame;
  }
}

TEST_F(FramePresentation, TheTravelMapRegionsAreDrawnOncePerRequest) {
  screen_state = SCREEN_GAME;
  open_panel = PANEL_MAP;
  panel_hides_world = 1;
  fixtures::WorldPictures pictures;
  fixtures::give_interface_picture(pictures, IMAGE_REGION_MAP, fixtures::solid_rle8_picture(528, 445, 1));
  fixtures::give_interface_picture(pictures, IMAGE_REGION_TINT, fixtures::solid_rle8_picture(502, 361, 2));
  palette_bank[1] = 0x0200;
  palette_bank[2] = 0x4210;
  visited_maps[0] = 1;  // map 1: the travel map's top-left place
  current_map = 2;
  const auto back = [&](int32_t x, int32_t y) { return backend.headless_display().back().at(x, y); };
  // REDRAW_REGION_MAP is served and cleared, while REDRAW_STRIP is left for its own handler.
  redraw_flags = REDRAW_REGION_MAP | REDRAW_STRIP;
  present_frame();
  EXPECT_EQ(redraw_flags, REDRAW_STRIP);
  // The region map is drawn from x 112; the visited map's tint is drawn 13 pixels right and down
  // from there.
  EXPECT_EQ(back(112, 0), 0x0200);
  EXPECT_EQ(back(112 + 13, 13), 0x4210);
  EXPECT_EQ(back(112 + 13 + 90, 13), 0x0200);  // map 3, not visited
  palette_bank[1] = palette_bank[2] = 0x001F;
  // The changed palette would show if the map were drawn again, but without a new request the back
  // surface keeps the old colours.
  present_frame();  // not asked again: the travel map stays as it was drawn
  EXPECT_EQ(back(112, 0), 0x0200);
  EXPECT_EQ(back(112 + 13, 13), 0x4210);
}

}  // namespace
}  // namespace orveld

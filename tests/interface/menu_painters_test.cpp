// What the painters of the main menu, the options screen and the load and
// save screens queue.

#include <string>
#include <vector>

#include "common/rle_sprite.h"
#include "data/save_slot_names.h"
#include "data/screen_pictures.h"
#include "fixtures/menu_screen_art.h"
#include "graphics/draw_queues.h"
#include "graphics/fonts.h"
#include "graphics/interface_images.h"
#include "interface/main_menu_painter.h"
#include "interface/menu_screen_buttons.h"
#include "interface/options_painter.h"
#include "interface/save_load_painter.h"
#include "services/options.h"
#include "shell/shell_fixture.h"

namespace orveld {
namespace {

// Starts the shell and puts the fixture save-screen file in the test directory before any test
// loads images.
class MenuPainters : public test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start();
    fixtures::write_save_screen_file(dir.path(), 0);
  }
  /// The slot whose picture a queued command draws, or -1.
  static int32_t slot_of(const DrawCommand& c) {
    // Compares sprite pointers against every slot from IMAGE_SCREEN_SET up to
    // kInterfaceImageCount; the first slot that matches wins.
    for (int32_t slot = IMAGE_SCREEN_SET; slot < kInterfaceImageCount; ++slot)
      if (c.image == interface_image(slot).sprite) return slot;
    return -1;
  }
  // Defaulted equality lets a test compare whole vectors, so both the order of the queue and each
  // position must match.
  struct Placed {
    int32_t slot, x, y;
    bool operator==(const Placed&) const = default;
  };
  // Reads only the first count commands; every one must use DRAW_RLE16 and the full 640 x 480
  // clip, checked without stopping the test, and each one is reduced to its slot and position.
  static std::vector<Placed> queued(const std::array<DrawCommand, kDrawQueueCapacity>& queue,
                                    int32_t count) {
    std::vector<Placed> out;
    for (int32_t i = 0; i < count; ++i) {
      const DrawCommand& c = queue[static_cast<size_t>(i)];
      EXPECT_EQ(c.palette, DRAW_RLE16);
      EXPECT_EQ(c.clip_left, 0);
      EXPECT_EQ(c.clip_top, 0);
      EXPECT_EQ(c.clip_right, 639);
      EXPECT_EQ(c.clip_bottom, 479);
      out.push_back({slot_of(c), c.x, c.y});
    }
    return out;
  }
};

TEST_F(MenuPainters, TheMainMenuShowsItsButtonsWithTheHighlightedOneLit) {
  ASSERT_EQ(load_menu_images(), 1);
  struct Case {
    int32_t in_progress, highlight;
    std::vector<Placed> want;
  };
  // Highlight counts all six buttons, even when the first two (500, 502) are hidden with no game
  // in progress; the lit picture is the next slot. So highlight 2 turns 504 into 505, highlight 5
  // turns 510 into 511, and highlight 0 with no game in progress lights nothing.
  const Case cases[] = {
      {1,
       2,
       {{500, 233, 130},
        {502, 231, 164},
        {505, 212, 200},
        {506, 224, 241},
        {508, 215, 282},
        {510, 222, 327}}},
      {1,
       -1,
       {{500, 233, 130},
        {502, 231, 164},
        {504, 212, 200},
        {506, 224, 241},
        {508, 215, 282},
        {510, 222, 327}}},
      {0, 5, {{504, 212, 200}, {506, 224, 241}, {508, 215, 282}, {511, 222, 327}}},
      {0, 0, {{504, 212, 200}, {506, 224, 241}, {508, 215, 282}, {510, 222, 327}}},
  };
  for (const Case& c : cases) {
    // Tags each case as in_progress * 10 + highlight: 12, 9, 5 and 0.
    SCOPED_TRACE(c.in_progress * 10 + c.highlight);
    clear_draw_queues();
    draw_main_menu(c.highlight, c.in_progress);
    EXPECT_EQ(queued(draw_queue_b, draw_queue_b_count), c.want);
    // Queue a is still empty after painting the menu.
    EXPECT_EQ(draw_queue_a_count, 0);  // the background is not the painter's
  }
}

TEST_F(MenuPainters, TheOptionsScreenMarksTheDisplayChoiceAndEveryOptionOn) {
  ASSERT_EQ(load_menu_images(), 1);
  const RleSprite mark(interface_image(IMAGE_OPTIONS_MARK).sprite);
  ASSERT_EQ(mark.width(), 21);
  ASSERT_EQ(mark.height(), 21);
  // With integer division d is 4, the offset applied to both x and y of each mark.
  constexpr int32_t d = (30 - 21) / 2;  // the first button is 31 pixels square
  struct Case {
    std::array<int32_t, 6> options;  // file order
    int32_t choice;
    std::vector<Placed> marks;
  };
  // The display choice is marked at x 351 or 474 on row 112, and the options at x 413; rows are
  // not in file order. Flames and shadows mark the rows at 166 and 202, day and night 236, effects
  // 342. Any nonzero value, such as 3, counts as on, and marks are queued top to bottom.
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 0}, 0, {{499, 351 + d, 112 + d}}},
      {{0, 0, 0, 0, 0, 0}, 1, {{499, 474 + d, 112 + d}}},
      // flames, day and night, night lights, music, shadows, effects
      {{1, 0, 0, 0, 1, 0},
       1,
       {{499, 474 + d, 112 + d}, {499, 413 + d, 166 + d}, {499, 413 + d, 202 + d}}},
      {{3, 1, 1, 1, 1, 1},
       0,
       {{499, 351 + d, 112 + d},
        {499, 413 + d, 166 + d},
        {499, 413 + d, 202 + d},
        {499, 413 + d, 236 + d},
        {499, 413 + d, 272 + d},
        {499, 413 + d, 306 + d},
        {499, 413 + d, 342 + d}}},
      {{0, 1, 0, 0, 0, 1},
       0,
       {{499, 351 + d, 112 + d}, {499, 413 + d, 236 + d}, {499, 413 + d, 342 + d}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marks.size());
    clear_draw_queues();
    // Writes each option through the pointer table in file order, so the cases can be given in
    // that order.
    for (size_t i = 0; i < 6; ++i) *kOptionsInFileOrder[i] = c.options[i];
    // Images queued earlier in the tick are dropped.
    queue_image_command(interface_image(500).sprite, DRAW_RLE16, {1, 1}, {0, 0, 639, 479});
    draw_options_screen(c.choice);
    // After painting, queue a holds only the screen's background 498 at the origin, and the marks
    // go to queue b.
    EXPECT_EQ(queued(draw_queue_a, draw_queue_a_count), (std::vector<Placed>{{498, 0, 0}}));
    EXPECT_EQ(queued(draw_queue_b, draw_queue_b_count), c.marks);
  }
}

TEST_F(MenuPainters, TheLoadAndSaveScreensListTheSlotNames) {
  ASSERT_EQ(load_save_screen_images(), 1);
  // Each slot is named by its own digit, so a text that came from the wrong slot would show.
  for (int32_t k = 0; k < kSaveSlotCount; ++k) {
    save_slot_names[static_cast<size_t>(k)].fill('\0');
    save_slot_names[static_cast<size_t>(k)][0] = static_cast<char>('0' + k);
  }
  struct Case {
    int32_t saving, slot;
    int32_t background;
    const char* chosen_text;
  };
  // Saving picks background 511 and loading 510; the chosen slot shows the typed "new name" when
  // saving and its stored name when loading. With slot -1, no row is chosen.
  const Case cases[] = {
      {0, 4, 510, "4"},
      {1, 4, 511, "new name"},
      {1, -1, 511, nullptr},
      {0, -1, 510, nullptr},
  };
  for (const Case& c : cases) {
    // Tags each case as saving * 100 + slot, for example 104 or 99.
    SCOPED_TRACE(c.saving * 100 + c.slot);
    clear_draw_queues();
    save_slot = c.slot;
    draw_save_load_screen(c.saving, "new name");
    EXPECT_EQ(queued(draw_queue_a, draw_queue_a_count),
              (std::vector<Placed>{{c.background, 0, 0}}));
    // The painter queues one text command per slot, in slot order.
    ASSERT_EQ(draw_queue_c_count, kSaveSlotCount);
    for (int32_t k = 0; k < kSaveSlotCount; ++k) {
      SCOPED_TRACE(k);
      const DrawCommand& t = draw_queue_c[static_cast<size_t>(k)];
      // Each name starts at the top-left of its slot's first layout rectangle and clips from there
      // to the screen's bottom-right corner.
      const LayoutRect& r = save_slot_buttons[k].layout[0];
      EXPECT_EQ(t.x, r.x0);
      EXPECT_EQ(t.y, r.y0);
      EXPECT_EQ(t.clip_left, r.x0);
      EXPECT_EQ(t.clip_top, r.y0);
      EXPECT_EQ(t.clip_right, 639);
      EXPECT_EQ(t.clip_bottom, 479);
      const bool chosen = k == c.slot;
      EXPECT_EQ(t.palette, chosen ? &font_large : &font_large_alt);
      // chosen_text is read only when chosen holds, which never happens in the two cases with slot
      // -1, so their null text is never turned into a string.
      EXPECT_EQ(std::string(draw_texts[static_cast<size_t>(k)].data()),
                chosen ? std::string(c.chosen_text) : std::string(1, static_cast<char>('0' + k)));
    }
  }
}

}  // namespace
}  // namespace orveld

// The hero-creation painter: the backdrop and screen picture, the people
// buttons, the centred marks, the values, the pressed buttons and the
// figure, with the blitters' state given back.

#include "interface/hero_creation_painter.h"

#include <gtest/gtest.h>

#include <string>

#include "graphics/blitter_state.h"
#include "graphics/draw_queues.h"
#include "graphics/fonts.h"
#include "graphics/interface_images.h"
#include "graphics/world_view.h"
#include "interface/hero_figure.h"
#include "shell/new_game_fixture.h"
#include "world/character_values.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

// Starts a new game, makes character 0 the hero, prepares the creation screen and empties the
// queues, so each test sees only the drawing it asks for.
class HeroCreationPainter : public test::NewGameTest {
 protected:
  void SetUp() override {
    NewGameTest::SetUp();
    ASSERT_TRUE(start());
    hero = 0;
    prepare_hero_creation();
    clear_draw_queues();
  }
  // The hero's record, which the tests fill in before drawing.
  static CharacterRecord& h() { return characters[hero]; }
  // Top-left corner of an entry's rectangle in the given layout; the images and texts checked
  // below are queued at that corner.
  static Point at(int32_t entry, int layout = 0) {
    const LayoutRect& r = hero_creation_positions[entry].layout[layout];
    return {r.x0, r.y0};
  }
  // The image commands of a slot, as (x, y) of each.
  static std::vector<std::pair<int32_t, int32_t>> images_of(int32_t slot) {
    // Matches by sprite pointer and keeps queue order; an empty vector means the slot was not
    // drawn.
    std::vector<std::pair<int32_t, int32_t>> out;
    for (int32_t i = 0; i < draw_queue_b_count; ++i)
      if (draw_queue_b[i].image == interface_image(slot).sprite)
        out.emplace_back(draw_queue_b[i].x, draw_queue_b[i].y);
    return out;
  }
  using Places = std::vector<std::pair<int32_t, int32_t>>;
  // The text queued at an entry.
  static std::string text_at(int32_t entry) {
    // display_mode_index 1 selects the 800 x 600 positions and any other value selects layout 0.
    // The first text placed exactly at the entry's corner wins, and "(none)" shows in the failure
    // message when nothing is there.
    const Point p = at(entry, display_mode_index == 1 ? 1 : 0);
    for (int32_t i = 0; i < draw_queue_c_count; ++i)
      if (draw_queue_c[i].x == p.x && draw_queue_c[i].y == p.y) return draw_texts[i].data();
    return "(none)";
  }
  // Where a 10 x 10 mark lies in an entry: centred in entry 3's 20 x 20.
  static std::pair<int32_t, int32_t> mark_at(int32_t entry) {
    // Layout 0 only. The offset is (20 - 10) / 2 = 5 on each axis, so an entry at (100, 40) puts
    // its mark at (105, 45).
    const Point p = at(entry);
    return {p.x + 5, p.y + 5};
  }
};

TEST_F(HeroCreationPainter, TheBackdropTilesTheScreenUnderTheScreenPicture) {
  for (int32_t mode : {DISPLAY_MODE_640X480, DISPLAY_MODE_800X600}) {
    SCOPED_TRACE(mode);
    ASSERT_EQ(set_display_mode(mode), 1);
    clear_draw_queues();
    draw_hero_creation_screen(0);
    // Tiles are 100 x 100, counted with rounding up: 640 x 480 needs 7 x 5 = 35 and 800 x 600
    // needs 8 x 6 = 48. The screen picture is one more command on queue a after them.
    const int32_t tiles = ((screen_width + 99) / 100) * ((screen_height + 99) / 100);
    ASSERT_EQ(draw_queue_a_count, tiles + 1);
    EXPECT_EQ(draw_queue_a[0].image, interface_image(IMAGE_NEW_HERO_BACKDROP).sprite);
    // The last tile starts at the last multiple of 100 the rounding reaches, 600 across for width
    // 640, so it overhangs the right edge.
    EXPECT_EQ(draw_queue_a[tiles - 1].x, 100 * ((screen_width + 99) / 100 - 1));
    EXPECT_EQ(draw_queue_a[tiles - 1].y, 100 * ((screen_height + 99) / 100 - 1));
    // The screen picture follows every tile, starts at x 0 and is clipped to the screen's right
    // and bottom.
    EXPECT_EQ(draw_queue_a[tiles].image, interface_image(IMAGE_NEW_HERO_SCREEN).sprite);
    EXPECT_EQ(draw_queue_a[tiles].x, 0);
    EXPECT_EQ(draw_queue_a[tiles].clip_right, screen_right);
    EXPECT_EQ(draw_queue_a[tiles].clip_bottom, screen_bottom);
  }
}

TEST_F(HeroCreationPainter, OnlyThePeopleOfTheHerosBodySetShowsChosen) {
  // Body set 0 lights button 2, set 1 lights button 0 and set 2 lights button 1.
  const int32_t chosen_button[3] = {2, 0, 1};  // by body set
  for (uint8_t body_set = 0; body_set < 3; ++body_set) {
    SCOPED_TRACE(body_set);
    h().body_set = body_set;
    clear_draw_queues();
    draw_hero_creation_screen(0);
    for (int32_t b = 0; b < 3; ++b) {
      const bool chosen = b == chosen_button[body_set];
      // Button b owns the slots IMAGE_NEW_HERO_PEOPLE + 2b and + 2b + 1. The first is drawn when
      // the button is chosen and the second when it is not; either way exactly one of the two is
      // queued, once, at entry b's corner.
      EXPECT_EQ(images_of(IMAGE_NEW_HERO_PEOPLE + 2 * b + (chosen ? 0 : 1)),
                (Places{{at(b).x, at(b).y}}))
          << b;
      EXPECT_EQ(images_of(IMAGE_NEW_HERO_PEOPLE + 2 * b + (chosen ? 1 : 0)), Places{}) << b;
    }
  }
}

TEST_F(HeroCreationPainter, TheMarksAreCentredInTheirEntries) {
  struct Case {
    uint8_t kind;
    int16_t melee, bow, lore, trade, healing;
    std::vector<int32_t> entries;  // marked, in drawing order
  };
  // Entries 3 to 6 mark the class (merchant, hunter, chief, warrior), 15 or 16 the fighting style,
  // and 17 to 19 lore, trade and healing. The numbers bracket the edges: lore or trade of 10
  // leaves 17 or 18 unmarked while 11 and 20 mark them, and healing of 50 leaves 19 unmarked while
  // 51 and 100 mark it.
  const Case cases[] = {
      {CLASS_WARRIOR, 100, 0, 20, 10, 50, {6, 15, 17}},
      {CLASS_MERCHANT, 0, 100, 10, 20, 50, {3, 16, 18}},
      {CLASS_HUNTER, 50, 50, 10, 10, 100, {4, 16, 19}},  // equal skills show the bow style
      {CLASS_CHIEF, 100, 0, 11, 11, 51, {5, 15, 17, 18, 19}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    h().kind = c.kind;
    h().melee_skill = c.melee;
    h().bow_skill = c.bow;
    h().lore_skill = c.lore;
    h().trade_skill = c.trade;
    h().healing_skill = c.healing;
    clear_draw_queues();
    draw_hero_creation_screen(0);
    Places expected;
    // The vector comparison is order-sensitive, so the marks must be queued in the order the
    // entries are listed.
    for (int32_t e : c.entries) expected.push_back(mark_at(e));
    EXPECT_EQ(images_of(IMAGE_NEW_HERO_MARK), expected);
  }
}

TEST_F(HeroCreationPainter, TheValuesAreWrittenInTheSmallFontAtTheirEntries) {
  h().charisma_base = 25;
  h().strength_base = 7;
  h().agility_base = 3;
  h().endurance_base = 6;
  h().endurance = 7;
  h().smithing_skill = 5;
  h().building_skill = 2;
  h().experience = 13;
  draw_hero_creation_screen(0);
  EXPECT_EQ(text_at(7), "25");
  EXPECT_EQ(text_at(8), "7");
  EXPECT_EQ(text_at(9), "3");
  EXPECT_EQ(text_at(10), "6");
  // Entry 11 is worked from the current endurance 7, not the base 6 shown at entry 10. 7000 / 3 is
  // about 2333; adding 10000 gives 12333, and times 0.001 that is 12.333, written with one decimal
  // as 12.3.
  EXPECT_EQ(text_at(11), "12.3");  // (7 x 1000 / 3 + 10000) x 0.001
  // Compared with compute_charisma_rank itself, so the test holds whatever that rank's formula is.
  EXPECT_EQ(text_at(12), std::to_string(compute_charisma_rank(h())));
  EXPECT_EQ(text_at(13), "5");
  EXPECT_EQ(text_at(14), "2");
  EXPECT_EQ(text_at(24), "13");
  // Every text command, not only those checked above, uses the small font.
  for (int32_t i = 0; i < draw_queue_c_count; ++i) EXPECT_EQ(draw_queue_c[i].palette, &font_small);
}

TEST_F(HeroCreationPainter, StartAndBackShowPressedWhenAsked) {
  struct Case {
    int32_t pressed;
    int32_t start_slot, back_slot;
  };
  // The argument selects the pressed button: 0 none, 1 start, -1 back. Start shows slot 511 when
  // pressed and 510 otherwise; back shows 509 when pressed and 508 otherwise.
  for (const Case& c : {Case{0, 510, 508}, Case{1, 511, 508}, Case{-1, 510, 509}}) {
    SCOPED_TRACE(c.pressed);
    clear_draw_queues();
    draw_hero_creation_screen(c.pressed);
    // Entries 20 and 21 hold start and back, and each button is queued once.
    EXPECT_EQ(images_of(c.start_slot), (Places{{at(20).x, at(20).y}}));
    EXPECT_EQ(images_of(c.back_slot), (Places{{at(21).x, at(21).y}}));
    // Each pair differs only in its lowest bit, so slot ^ 1 is the other picture of the same
    // button, which must not be queued.
    EXPECT_EQ(images_of(c.start_slot ^ 1), Places{});
    EXPECT_EQ(images_of(c.back_slot ^ 1), Places{});
  }
}

TEST_F(HeroCreationPainter, TheFigureIsQueuedKeyedAndTheBlittersStateGivenBack) {
  view_left = 7;
  view_top = 9;
  // The figure buffer is given a nonzero word before drawing, so that the check below shows
  // drawing clears it.
  hero_figure_image()[5] = 0x1234;  // what an earlier drawing left
  draw_hero_creation_screen(0);
  // The figure is the last command on queue b, after the buttons and marks, and it is drawn raw
  // and keyed rather than through a font palette.
  const DrawCommand& figure = draw_queue_b[draw_queue_b_count - 1];
  EXPECT_EQ(figure.image, hero_figure_image());
  EXPECT_EQ(figure.palette, DRAW_RAW_KEYED);
  EXPECT_EQ((std::array<int32_t, 6>{figure.x, figure.y, figure.clip_left, figure.clip_top,
                                    figure.clip_right, figure.clip_bottom}),
            (std::array<int32_t, 6>{470, 127, 470, 127, 629, 286}));
  EXPECT_EQ(hero_figure_image()[5], 0);  // cleared before drawing
  // After drawing, the clip rectangle covers the whole screen, the pitch is the screen width, the
  // view position set above is unchanged and view_origin_x is 0.
  EXPECT_EQ(clip_rect.left, 0);
  EXPECT_EQ(clip_rect.top, 0);
  EXPECT_EQ(clip_rect.right, screen_right);
  EXPECT_EQ(clip_rect.bottom, screen_bottom);
  EXPECT_EQ(surface_pitch, screen_width);
  EXPECT_EQ(view_left, 7);
  EXPECT_EQ(view_top, 9);
  EXPECT_EQ(view_origin_x, 0);
}

TEST_F(HeroCreationPainter, TheLargeLayoutUsesItsOwnPositions) {
  ASSERT_EQ(set_display_mode(DISPLAY_MODE_800X600), 1);
  draw_hero_creation_screen(0);
  // In the large layout the start button sits at (85, 527).
  EXPECT_EQ(images_of(IMAGE_NEW_HERO_START), (Places{{85, 527}}));
  // The experience prepare_hero_creation leaves on the new hero is written as "0".
  EXPECT_EQ(text_at(24), "0");
  // The figure sits 100 pixels further right than its x of 470 in layout 0.
  EXPECT_EQ(draw_queue_b[draw_queue_b_count - 1].x, 570);
}

}  // namespace
}  // namespace orveld

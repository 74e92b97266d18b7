// The hero-creation screen tick by tick: what each click changes, what is
// drawn and which help text is shown, Start and Back.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "economy/economy_tables.h"
#include "new_game_fixture.h"
#include "interface/button_rects.h"
#include "shell/screen_states.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

using ::testing::ElementsAre;

// Each test enters the screen through start and open_hero_creation, then clears the trace, so only
// the steps of its own clicks are seen.
class HeroCreationScreen : public test::NewGameTest {
 protected:
  void SetUp() override {
    NewGameTest::SetUp();
    ASSERT_TRUE(start());
    open_hero_creation();
    clear_step_trace();
  }
  // Reads characters[hero] on each call, so it follows hero if a test changes it.
  static CharacterRecord& h() { return characters[hero]; }
};

TEST_F(HeroCreationScreen, EnteringLoadsThePicturesDressesTheDefaultHeroAndDrawsTheScreen) {
  // With hero at 3, preparing must dress whichever record hero names.
  hero = 3;
  // Preparing writes the preview items over the 99: item 5 becomes class 2, kind 0, as in the
  // write_preview_items test.
  items[5].kind = 99;
  enable_step_trace(true);
  prepare_hero_creation();
  // 0 is the argument of an ordinary redraw; Back and Start draw with -1 and 1.
  EXPECT_THAT(traced_steps(),
              ElementsAre("load_hero_creation_images", "draw_hero_creation_screen 0"));
  EXPECT_EQ(quit_requested, 0);
  EXPECT_EQ(characters[3].kind, CLASS_WARRIOR);
  EXPECT_EQ(characters[3].level, 10);
  EXPECT_EQ(characters[3].action, ACTION_STAND);
  EXPECT_EQ(items[5].item_class, 2);
  EXPECT_EQ(items[5].kind, 0);
}

TEST_F(HeroCreationScreen, EachChoiceDrawsTheScreenAndShowsItsHelp) {
  for (int32_t b = 0; b <= 19; ++b) {
    // The buttons from NEW_HERO_VALUES_FIRST up to the melee style show values and are checked in
    // the test that expects no draw.
    if (b >= NEW_HERO_VALUES_FIRST && b < NEW_HERO_STYLE_MELEE) continue;
    SCOPED_TRACE(b);
    EXPECT_THAT(steps_after(click, b),
                ElementsAre("draw_hero_creation_screen 0", "draw_help_text " + std::to_string(b)));
  }
}

TEST_F(HeroCreationScreen, ClicksOnTheChoicesChangeTheHero) {
  // Screen button 2 is people button 2: body set 0, and melee in slot 2.
  click(2);  // body set 0
  EXPECT_EQ(h().body_set, 0);
  EXPECT_EQ(h().weapon_slot, 2);
  click(NEW_HERO_STYLE_BOW);
  EXPECT_EQ(h().weapon_slot, 1);
  EXPECT_EQ(h().bow_skill, 100);
  // The bow chosen before the people stays in slot 1.
  click(1);  // body set 2 keeps the bow
  EXPECT_EQ(h().body_set, 2);
  EXPECT_EQ(h().weapon_slot, 1);
  // Class buttons sit three higher on the screen: 5 is class button 2, the chief, and 3 is the
  // merchant.
  click(5);  // chief
  EXPECT_EQ(h().kind, CLASS_CHIEF);
  EXPECT_EQ(h().charisma_base, 25);
  click(NEW_HERO_SKILL_HEALING);
  EXPECT_EQ(h().healing_skill, 100);
}

TEST_F(HeroCreationScreen, PlusAndMinusTradeAndShowTheAttributesHelp) {
  // Right after entering every plus does nothing and draws nothing.
  for (int32_t b = 26; b <= 32; b += 2) EXPECT_THAT(steps_after(click, b), ElementsAre()) << b;
  EXPECT_EQ(h().experience, 0);
  // Button 27 lowers warrior strength from 15 to 14 and refunds 5, showing help 8 of the strength
  // row.
  EXPECT_THAT(steps_after(click, 27),
              ElementsAre("draw_hero_creation_screen 0", "draw_help_text 8"));
  EXPECT_EQ(h().strength_base, 14);
  EXPECT_EQ(h().strength, 14);
  EXPECT_EQ(h().experience, 5);
  // Button 30 raises agility from 3 to 4 for 2 of the 5 points.
  EXPECT_THAT(steps_after(click, 30),
              ElementsAre("draw_hero_creation_screen 0", "draw_help_text 9"));
  EXPECT_EQ(h().agility_base, 4);
  EXPECT_EQ(h().experience, 3);
  // A class choice undoes the trades.
  click(6);
  EXPECT_EQ(h().strength_base, 15);
  EXPECT_EQ(h().agility_base, 3);
  EXPECT_EQ(h().experience, 0);
  // Minus at 0 does nothing.
  for (int i = 0; i < 3; ++i) click(25);
  // Three clicks on 25 take charisma from 3 to 0.
  EXPECT_EQ(h().charisma_base, 0);
  const int32_t experience = h().experience;
  EXPECT_THAT(steps_after(click, 25), ElementsAre());
  EXPECT_EQ(h().experience, experience);
}

TEST_F(HeroCreationScreen, TheValuesFigureHelpAreaAndOutsideChangeAndDrawNothing) {
  const CharacterRecord before = h();
  for (int32_t b : {7, 8, 9, 10, 11, 12, 13, 14, 22, 23, 24}) {
    SCOPED_TRACE(b);
    EXPECT_THAT(steps_after(click, b), ElementsAre());
  }
  // A left click at the lower right corner, where no button lies at 640 x 480, is served directly.
  mouse_x = 630;
  mouse_y = 470;
  mouse_clicks = MOUSE_LEFT;
  serve_hero_creation();
  EXPECT_THAT(traced_steps(), ElementsAre());
  EXPECT_EQ(std::memcmp(&before, &h(), sizeof before), 0);
  EXPECT_EQ(screen_state, SCREEN_NEW_HERO);
}

TEST_F(HeroCreationScreen, HoveringShowsTheHelpOfTheButtonOrOfItsAttribute) {
  for (int32_t b = 0; b <= 19; ++b)
    EXPECT_THAT(steps_after(hover, b),
                ElementsAre("draw_hero_creation_screen 0", "draw_help_text " + std::to_string(b)))
        << b;
  // Indexed by b - 25: each minus and plus pair shares its attribute's help.
  const int32_t attribute_help[] = {7, 7, 8, 8, 9, 9, 10, 10};
  for (int32_t b = 25; b <= 32; ++b)
    EXPECT_THAT(steps_after(hover, b),
                ElementsAre("draw_hero_creation_screen 0",
                            "draw_help_text " + std::to_string(attribute_help[b - 25])))
        << b;
  // Hovering buttons 20 to 24 redraws nothing and shows no help.
  for (int32_t b : {20, 21, 22, 23, 24}) EXPECT_THAT(steps_after(hover, b), ElementsAre()) << b;
  EXPECT_EQ(screen_state, SCREEN_NEW_HERO);
}

TEST_F(HeroCreationScreen, StartAndBackLeaveWithTheirButtonDrawnPressed) {
  // Set beforehand to show that Back clears it.
  game_in_progress = 1;
  EXPECT_THAT(steps_after(click, NEW_HERO_BACK), ElementsAre("draw_hero_creation_screen -1"));
  EXPECT_EQ(screen_state, SCREEN_ENTER_MENU);
  EXPECT_EQ(return_state, SCREEN_NEW_HERO);
  EXPECT_EQ(game_in_progress, 0);

  screen_state = SCREEN_NEW_HERO;
  // An odd value shows that Start leaves return_state alone.
  return_state = -9;
  EXPECT_THAT(steps_after(click, NEW_HERO_START), ElementsAre("draw_hero_creation_screen 1"));
  EXPECT_EQ(screen_state, SCREEN_START_GAME);
  EXPECT_EQ(return_state, -9);
}

TEST_F(HeroCreationScreen, TheLargeLayoutHitsItsOwnRectangles) {
  ASSERT_EQ(set_display_mode(DISPLAY_MODE_800X600), 1);
  // (600, 90) is the merchant button at 800 x 600; at 640 x 480 it lies outside.
  mouse_x = 600;
  mouse_y = 90;
  // The last argument picks the layout: in the large one (600, 90) finds button 3, in the small
  // one nothing.
  EXPECT_EQ(find_button_at(mouse_x, mouse_y, hero_creation_buttons, 1), 3);
  EXPECT_EQ(find_button_at(mouse_x, mouse_y, hero_creation_buttons, 0), -1);
  mouse_clicks = MOUSE_LEFT;
  serve_hero_creation();
  // serve_hero_creation uses the large rectangles once the 800 x 600 mode is set.
  EXPECT_EQ(h().kind, CLASS_MERCHANT);
}

}  // namespace
}  // namespace orveld
